# Starts the app without a storage folder that it can use, and without its application folder: each time it
# must say why in one line on standard error and end with a non-zero status. Without a storage folder it
# also shows a window that says so, and ends only once that is closed (here by SIGTERM, as the system
# would close it).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin ${WORK}/data ${WORK}/blocked ${WORK}/run)
file(CHMOD ${WORK}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A file where the storage folder should be.
file(WRITE ${WORK}/blocked/bellwick "")
# A copy with no application folder beside it or above it.
file(COPY ${APP} DESTINATION ${WORK}/bin)
get_filename_component(name ${APP} NAME)

set(WindowTime 3)

function(expect_refusal what data executable shows_window)
  set(command ${executable})
  if(shows_window)
    set(command timeout --preserve-status -s TERM ${WindowTime} ${executable})
  endif()
  string(TIMESTAMP began "%s")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${data} XDG_RUNTIME_DIR=${WORK}/run
            HOME=${WORK} ${command}
    RESULT_VARIABLE status ERROR_VARIABLE said TIMEOUT 30)
  string(TIMESTAMP ended "%s")
  math(EXPR took "${ended} - ${began}")
  # Whole seconds, so the window may have been up for almost one less.
  math(EXPR least "${WindowTime} - 1")
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    message(SEND_ERROR "${what}: the app gave status '${status}'")
  endif()
  if(NOT said MATCHES "^bellwick: [^\n]+\n$")
    message(SEND_ERROR "${what}: the app said '${said}'")
  endif()
  if(shows_window AND took LESS least)
    message(SEND_ERROR "${what}: the app ended after ${took} s, before its window was closed")
  endif()
  if(NOT shows_window AND took GREATER ${WindowTime})
    message(SEND_ERROR "${what}: the app took ${took} s to refuse")
  endif()
endfunction()

expect_refusal("storage folder that cannot be made" /dev/null ${APP} TRUE)
expect_refusal("file in place of the storage folder" ${WORK}/blocked ${APP} TRUE)
expect_refusal("missing application folder" ${WORK}/data ${WORK}/bin/${name} FALSE)
