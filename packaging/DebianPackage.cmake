# The Debian package, made by CPack from the install rules (the summary is the
# synopsis, the description below it the extended description): cpack -G DEB in a
# build configured with CMAKE_INSTALL_PREFIX=/usr (tools/package does both).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Marrowick Project")
set(CPACK_PACKAGE_CONTACT "${MARROWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for Japanese telephone usage statements")
set(CPACK_PACKAGE_DESCRIPTION "Marrowick shows the usage statement that a Japanese telephone carrier lets
its subscribers download, a CSV file in Shift-JIS: the summary (the number,
the period, the total charge and the subtotals) and windows listing every
telephone call and every dial-up connection, sorted by any column with a
click on its header. A totals window checks whether the statement adds up
and breaks the charges down by day, area, kind and number called. Find
(Ctrl+F) looks for a text in any list, full-width and half-width digits and
kana alike. It only reads: it keeps no settings and writes no files.
.
The package also holds marrowick-dump, which prints a statement as JSON.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MARROWICK_HOMEPAGE}")
# Depends: the shared libraries the programs link (found by dpkg-shlibdeps),
# the Japanese font the windows are drawn in and the Japanese texts of Qt's
# own dialogs, which the viewer loads at start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${MARROWICK_UI_FONT_PACKAGE}, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
