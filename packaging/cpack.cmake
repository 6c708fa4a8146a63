# The Debian packages: `cpack -G DEB` in the build folder (scripts/package does the whole way).
# One package per install component: auswerten-cli (batch tool, PDF reader, examples; no graphical
# toolkit) and auswerten (the window, which depends on the first). Whatever a later change installs
# into a component lands in its package, so no file list has to follow.
# Dependencies come from dpkg-shlibdeps, so they follow the libraries the programs really link.
set(CPACK_PACKAGE_NAME auswerten)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Auswerten maintainers")
set(CPACK_PACKAGE_CONTACT "Auswerten maintainers <maintainers@users.noreply.c-seed-090035a8.example>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli gui)
# The package installs where the programs were built for.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://c-seed-090035a8.example/auswerten")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders in the packages get 0755 whatever the umask of the build: CPack would otherwise make them
# with it, and a packager's umask 002 gave group-writable /usr folders.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
# Stripped the way Debian strips (no comment and note sections, no unneeded symbols), by a script
# that runs over the staged files; CPack's own stripping keeps those sections.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake)

# The first line of each description is the package's summary; lines stay within 80 columns.
# CPack would put the project's German description in front of both as their summary.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME auswerten-cli)
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "batch tool that formats printouts of a home-automation configuration\n"
    "auswerten-cli gives a printout of a home-automation configuration studio,\n"
    "copied out of a PDF viewer or the PDF printout itself, its layout back: a\n"
    "formatted listing with macros indented by their nesting and derived views,\n"
    "written as text, HTML and RTF files. It needs neither a display nor a\n"
    "graphical toolkit.")
set(CPACK_DEBIAN_GUI_PACKAGE_NAME auswerten)
set(CPACK_DEBIAN_GUI_DESCRIPTION
    "formats printouts of a home-automation configuration\n"
    "A desktop tool with a German user interface that gives a printout of a\n"
    "home-automation configuration studio, copied out of a PDF viewer, its layout\n"
    "back: a formatted listing with macros indented by their nesting, derived views,\n"
    "keyword colouring, find/replace and export to text, HTML and RTF.\n"
    "The batch tool is in the package auswerten-cli.")
foreach(_component CLI GUI)
  string(JOIN "" CPACK_DEBIAN_${_component}_DESCRIPTION ${CPACK_DEBIAN_${_component}_DESCRIPTION})
endforeach()
# The window uses the batch tool's package for the PDF reader. Qt's X11 platform plugin comes with
# libqt6gui6, which dpkg-shlibdeps names; qt6-qpa-plugins holds only the VNC and TUIO plugins and
# would pull in Qt's network library (scripts/clean-install-check opens the window without it).
# The toolkit's dialogs and the editor's context menu are German only with their translations, and
# the window is German throughout: they are dependencies.
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS
    "auswerten-cli (= ${PROJECT_VERSION}), qt6-translations-l10n, libqscintilla2-qt6-l10n")
# The editors' font ("Courier New" through fontconfig) and the desktop's default programs for
# opening exports.
set(CPACK_DEBIAN_GUI_PACKAGE_RECOMMENDS "fonts-liberation2, xdg-utils")
include(CPack)
