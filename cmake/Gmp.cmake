# GMP's C++ classes give exact rationals (src/exact, the value table's x = start + i·step);
# Debian's libgmp-dev ships gmpxx.pc, with a plain library search as the
# fallback. Provides the target molan::gmpxx.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(GMPXX QUIET IMPORTED_TARGET gmpxx)
endif()
if(TARGET PkgConfig::GMPXX)
  add_library(molan::gmpxx ALIAS PkgConfig::GMPXX)
else()
  find_path(GMPXX_INCLUDE_DIR gmpxx.h REQUIRED)
  find_library(GMPXX_LIBRARY gmpxx REQUIRED)
  find_library(GMP_LIBRARY gmp REQUIRED)
  add_library(molan::gmpxx INTERFACE IMPORTED)
  set_target_properties(molan::gmpxx PROPERTIES
    INTERFACE_LINK_LIBRARIES "${GMPXX_LIBRARY};${GMP_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES ${GMPXX_INCLUDE_DIR})
endif()
