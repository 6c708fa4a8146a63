# The Debian package: `cpack -G DEB` in the build folder (scripts/package does the whole way).
# Dependencies come from dpkg-shlibdeps, so they follow the libraries the programs really link.
set(CPACK_PACKAGE_NAME auswerten)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Auswerten maintainers")
set(CPACK_PACKAGE_CONTACT "Auswerten maintainers <maintainers@users.noreply.c-seed-090035a8.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "formats printouts of a home-automation configuration")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop tool with a German user interface that gives a printout of a home-automation\n"
    "configuration studio, copied out of a PDF viewer, its layout back: a formatted listing with\n"
    "macros indented by their nesting, derived views, keyword colouring, find/replace and export\n"
    "to text, HTML and RTF. The batch tool auswerten-cli does the same without a window.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
# The package installs where the programs were built for: the installed-program test of the
# export folder compares against this prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://c-seed-090035a8.example/auswerten")
# The editors' font ("Courier New" through fontconfig), German texts in the toolkit's dialogs and
# the editor's context menu, and the desktop's default programs for opening exports.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n, libqscintilla2-qt6-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
