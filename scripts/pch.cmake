# Loaded into the sanitizer build only (CMAKE_PROJECT_INCLUDE, see scripts/sanitize.sh).
# Every source parses the same Qt and standard headers; here they are precompiled once and
# shared by all the libraries, which saves about a third of their compile time under clang.
# The test programs, whose sources are compiled one by one, share a second header that adds
# GoogleTest and QtTest. (Under g++ the Release build gained nothing from either: reading
# the large precompiled header cost as much system time as it saved.) The project's own
# CMake files and the Release build stay as they are.
set(ZV_PCH_HEADERS <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QObject> <QtCore/QTimer>
    <QtCore/QFile> <QtCore/QDir> <QtGui/QImage> <QtGui/QPainter> <QtGui/QFont> <QtWidgets/QWidget>
    <QtWidgets/QLabel> <QtWidgets/QMainWindow> <QtWidgets/QApplication>
    <vector> <string> <map> <memory> <functional> <algorithm> <cmath>)
set(ZV_TEST_PCH_HEADERS <gtest/gtest.h> <QtTest/QTest> <QtCore/QTemporaryDir> <QtGui/QAction>)
# The core and the models see no widget, so they share a header of their own without one.
set(ZV_CORE_PCH_HEADERS ${ZV_PCH_HEADERS})
list(FILTER ZV_CORE_PCH_HEADERS EXCLUDE REGEX "QtWidgets")
set(ZV_CORE_TEST_PCH_HEADERS <gtest/gtest.h> <QtCore/QTemporaryDir>)

# The window libraries share the platform library's header, the model libraries the core's
# (each group's compile flags are the same).
function(zv_precompile_dir dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(NOT libs)
      set(libs "")
    endif()
    get_target_property(srcdir ${t} SOURCE_DIR)
    if(t STREQUAL "zvcore")
      target_precompile_headers(${t} PRIVATE ${ZV_CORE_PCH_HEADERS})
    elseif(t STREQUAL "zvplatform")
      target_precompile_headers(${t} PRIVATE ${ZV_PCH_HEADERS})
    elseif(t STREQUAL "zvtesting")
      target_precompile_headers(${t} PRIVATE ${ZV_PCH_HEADERS} ${ZV_TEST_PCH_HEADERS})
    elseif(t STREQUAL "zvtestcore")
      target_precompile_headers(${t} PRIVATE ${ZV_CORE_PCH_HEADERS} ${ZV_CORE_TEST_PCH_HEADERS})
    elseif(type STREQUAL "EXECUTABLE" AND "zvtesting" IN_LIST libs)
      target_precompile_headers(${t} REUSE_FROM zvtesting)
    elseif(type STREQUAL "EXECUTABLE" AND "zvtestcore" IN_LIST libs)
      target_precompile_headers(${t} REUSE_FROM zvtestcore)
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
