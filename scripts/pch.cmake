# Loaded into the sanitizer build only (CMAKE_PROJECT_INCLUDE, see scripts/sanitize.sh).
# Every library source parses the same Qt and standard headers (the lists in the top
# CMakeLists.txt); here they are precompiled once and shared by all the libraries, which
# saves about a third of their compile time under clang. (Under g++ the Release libraries
# gained nothing: reading the large precompiled header cost as much system time as it
# saved.) The test programs precompile theirs in every build (testing/CMakeLists.txt).
# The window libraries share the platform library's header, the model libraries the core's
# (each group's compile flags are the same).
function(zv_precompile_dir dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    get_target_property(srcdir ${t} SOURCE_DIR)
    if(NOT type STREQUAL "UTILITY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      zv_plain_moc(${t})
    endif()
    if(t STREQUAL "zvcore")
      target_precompile_headers(${t} PRIVATE ${ZV_CORE_PCH_HEADERS})
    elseif(t STREQUAL "zvplatform")
      target_precompile_headers(${t} PRIVATE ${ZV_PCH_HEADERS})
    elseif(t STREQUAL "zvtesting" OR t STREQUAL "zvtestcore" OR type STREQUAL "EXECUTABLE")
      # the test programs' own, set where they are made
    elseif(type STREQUAL "STATIC_LIBRARY" AND count GREATER 1 AND srcdir MATCHES "/model$")
      target_precompile_headers(${t} REUSE_FROM zvcore)
    elseif(type STREQUAL "STATIC_LIBRARY" AND count GREATER 1)
      target_precompile_headers(${t} REUSE_FROM zvplatform)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subdirs)
    zv_precompile_dir(${s})
  endforeach()
endfunction()

function(zv_precompile_all)
  zv_precompile_dir(${CMAKE_SOURCE_DIR})
endfunction()

if(CMAKE_CURRENT_SOURCE_DIR STREQUAL CMAKE_SOURCE_DIR)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zv_precompile_all)
endif()
