# Settings shared by every Windows program and library of the project.
function(velmado_windows_target target)
  velmado_warnings(${target})
  target_compile_definitions(${target} PUBLIC
    UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX STRICT _WIN32_WINNT=0x0601 WINVER=0x0601)
  target_link_options(${target} PUBLIC -static -static-libgcc -static-libstdc++)
endfunction()

# windows.h, compiled once per tree and read by every Windows library: parsing it again took a
# good part of each source's compile time. (The standard headers stay out: with them precompiled,
# GCC 12 reports its own string code as out of bounds.)
add_library(velmado_windows_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/windows_headers.cpp)
velmado_windows_target(velmado_windows_headers)
target_precompile_headers(velmado_windows_headers PRIVATE <windows.h>)
function(velmado_shared_headers target)
  target_precompile_headers(${target} REUSE_FROM velmado_windows_headers)
endfunction()

# A GUI-subsystem program with the project's version resource and its manifest.
function(velmado_gui_program target)
  velmado_windows_target(${target})
  target_link_options(${target} PRIVATE -municode -mwindows)
endfunction()

function(velmado_console_target target)
  velmado_windows_target(${target})
  target_link_options(${target} PRIVATE -mconsole)
endfunction()

configure_file(${CMAKE_SOURCE_DIR}/res/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
# The same version for the release's zip name (tools/dist.sh).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/version.txt CONTENT "@PROJECT_VERSION@\n" @ONLY)

# Embeds the manifest (execution level asInvoker or requireAdministrator), version and icon.
function(velmado_program_resources target rc_file manifest_name manifest_level)
  set(MANIFEST_NAME ${manifest_name})
  set(MANIFEST_LEVEL ${manifest_level})
  configure_file(${CMAKE_SOURCE_DIR}/res/program.manifest.in
                 ${CMAKE_BINARY_DIR}/generated/${manifest_name}.manifest @ONLY)
  target_sources(${target} PRIVATE ${rc_file})
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated ${CMAKE_SOURCE_DIR}/res)
  set_property(SOURCE ${rc_file} APPEND PROPERTY OBJECT_DEPENDS
               ${CMAKE_BINARY_DIR}/generated/${manifest_name}.manifest
               ${CMAKE_SOURCE_DIR}/res/velmado.ico ${CMAKE_SOURCE_DIR}/res/start.ico
               ${CMAKE_SOURCE_DIR}/res/versioninfo.rc)
endfunction()

# System libraries that only some commands need are loaded on their first use instead of at the
# start of the process, which takes a good part off the start-up under Wine and on Windows. Each
# import library of the toolchain becomes a delay-load library, once per build tree.
#
# Not in the 32-bit build: there the linker takes the thunk of a delay-load entry for an unused
# jump stub whenever the program calls through the import pointer (as every dllimport call does)
# and drops it, leaving the entry empty; the first such call then jumps to address 0. The 32-bit
# program loads these libraries at its start instead.
function(velmado_delay_load_library dll out)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(${out} ${dll} PARENT_SCOPE)
    return()
  endif()
  set(library ${CMAKE_BINARY_DIR}/delayload/lib${dll}_delay.a)
  if(NOT EXISTS ${library})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${dll}.a
                    OUTPUT_VARIABLE imports OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${imports} OUTPUT_VARIABLE symbols)
    string(REGEX MATCHALL " I __imp_[^\n]+" entries "${symbols}")
    list(REMOVE_DUPLICATES entries)
    set(def "LIBRARY ${dll}.dll\nEXPORTS\n")
    foreach(entry IN LISTS entries)
      string(REPLACE " I __imp_" "" name "${entry}")
      string(APPEND def "${name}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/delayload/${dll}.def "${def}")
    execute_process(COMMAND ${CMAKE_DLLTOOL} -d ${CMAKE_BINARY_DIR}/delayload/${dll}.def
                            -y ${library} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot make the delay-load library of ${dll}")
    endif()
  endif()
  set(${out} ${library} PARENT_SCOPE)
endfunction()
