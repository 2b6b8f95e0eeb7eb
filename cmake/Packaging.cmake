# A Debian package of the installed tree: `cpack -G DEB` in a build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME molan)
set(CPACK_PACKAGE_VENDOR "墨岚数学工具开发组")
set(CPACK_PACKAGE_CONTACT "墨岚数学工具开发组 <molan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "墨岚数学工具: calculator, equation solver, function grapher, base converter")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese standard buttons and a CJK font are needed at run time, not linked;
# muparser is named too, so the package holds it even without shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk, libmuparser2v5")
include(CPack)
