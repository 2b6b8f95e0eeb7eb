# ccache, when installed and no other compiler launcher was chosen. ccache may
# ignore the precompiled headers' fresh time stamps and the pch defines, so
# sources built with one are cached too.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(MOLAN_CCACHE ccache)
  if(MOLAN_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${MOLAN_CCACHE})
  endif()
endif()
