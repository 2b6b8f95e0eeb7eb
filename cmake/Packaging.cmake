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
# muparser and GMP's C++ library are named too, so the package holds them even
# without shlibdeps.
# WenQuanYi Micro Hei alone: with Noto Sans CJK's taller lines, short captions
# and tick labels no longer fit their documented boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-wqy-microhei, libmuparser2v5, libgmpxx4ldbl")

# Qt loads its X11 platform plugin at run time, so no linked library names the
# package that holds it; without the plugin no window opens. Ask dpkg which
# package that is for the Qt we build against (libqt6gui6 on Debian 12).
function(molan_platform_plugin_package out)
  set(${out} "" PARENT_SCOPE)
  find_program(MOLAN_DPKG_QUERY dpkg-query)
  find_package(Qt6QXcbIntegrationPlugin CONFIG QUIET HINTS "${Qt6Gui_DIR}")
  if(NOT TARGET Qt6::QXcbIntegrationPlugin OR NOT MOLAN_DPKG_QUERY)
    return()
  endif()
  get_target_property(plugin Qt6::QXcbIntegrationPlugin LOCATION)
  execute_process(COMMAND ${MOLAN_DPKG_QUERY} -S "${plugin}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    string(REGEX REPLACE "[:,].*" "" owner "${owner}")
    set(${out} "${owner}" PARENT_SCOPE)
  endif()
endfunction()

molan_platform_plugin_package(MOLAN_PLATFORM_PACKAGE)
if(MOLAN_PLATFORM_PACKAGE)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${MOLAN_PLATFORM_PACKAGE}")
else()
  message(WARNING "no package found for Qt's X11 platform plugin; the .deb will not depend on it")
endif()
include(CPack)
