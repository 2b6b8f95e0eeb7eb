# muparser evaluates the formulas students type into the grapher; Debian's
# libmuparser-dev ships a pkg-config file, with a plain library search as the
# fallback. Provides the target molan::muparser.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
endif()
if(TARGET PkgConfig::MUPARSER)
  add_library(molan::muparser ALIAS PkgConfig::MUPARSER)
else()
  find_path(MUPARSER_INCLUDE_DIR muParser.h REQUIRED)
  find_library(MUPARSER_LIBRARY muparser REQUIRED)
  add_library(molan::muparser UNKNOWN IMPORTED)
  set_target_properties(molan::muparser PROPERTIES
    IMPORTED_LOCATION ${MUPARSER_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MUPARSER_INCLUDE_DIR})
endif()
