# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # With these, checkouts in different folders share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(bellwick_options INTERFACE)
target_include_directories(bellwick_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(bellwick_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_compile_definitions(bellwick_options INTERFACE QT_NO_KEYWORDS)

# Apart from the options, so that the build's own tools stay fast.
add_library(bellwick_sanitizers INTERFACE)
if(BELLWICK_SANITIZE)
  set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(bellwick_sanitizers INTERFACE ${flags} -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  target_link_options(bellwick_sanitizers INTERFACE ${flags})
endif()

set(BELLWICK_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QBrush> <QDateTime> <QHash> <QImage> <QPainterPath> <QPen> <QString> <QStringList> <QTransform> <QVariant>)
