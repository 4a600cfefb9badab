# Starts the app without a storage folder that it can make, and without its application folder: each time it
# must say why in one line on standard error and end with a non-zero status.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin ${WORK}/data ${WORK}/run)
file(CHMOD ${WORK}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A copy with no application folder beside it or above it.
file(COPY ${APP} DESTINATION ${WORK}/bin)
get_filename_component(name ${APP} NAME)

function(expect_refusal what data executable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${data} XDG_RUNTIME_DIR=${WORK}/run
            HOME=${WORK} ${executable}
    RESULT_VARIABLE status ERROR_VARIABLE said TIMEOUT 30)
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    message(SEND_ERROR "${what}: the app gave status '${status}'")
  endif()
  if(NOT said MATCHES "^bellwick: [^\n]+\n$")
    message(SEND_ERROR "${what}: the app said '${said}'")
  endif()
endfunction()

expect_refusal("storage folder that cannot be made" /dev/null ${APP})
expect_refusal("missing application folder" ${WORK}/data ${WORK}/bin/${name})
