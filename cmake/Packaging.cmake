# `cmake --install` and the Debian package. The executable finds ../share/bellwick from its own place.

install(TARGETS bellwick DESTINATION bin)
install(DIRECTORY ${BELLWICK_APP_DIR}/ DESTINATION share/bellwick)
install(FILES ${BELLWICK_APP_DIR}/Images/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME bellwick.png)
install(FILES packaging/bellwick.desktop DESTINATION share/applications)
install(FILES THIRD_PARTY_NOTICES.md DESTINATION share/doc/bellwick)

set(BELLWICK_MAINTAINER "Bellwick <hello@bellwick.example.org>" CACHE STRING "The package's maintainer")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bellwick)
set(CPACK_PACKAGE_CONTACT ${BELLWICK_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${BELLWICK_SITE_URL})
set(CPACK_PACKAGE_DESCRIPTION "Colour labels, emoji stamps, text labels, memos and free-hand ink on any day,
with holidays and almanac for 52 regions, and statistics.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Libraries are found by themselves; plug-ins and fonts are loaded by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, tzdata, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
