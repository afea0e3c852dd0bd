# glossa_test(NAME SOURCES ... LIBS ...) — one GoogleTest executable.
# Natively every test case becomes a ctest test; in the cross build the whole
# executable is one ctest test, started through Wine by the emulator.
function(glossa_test name)
  cmake_parse_arguments(T "" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(CMAKE_CROSSCOMPILING)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  endif()
endfunction()

# glossa_compile_dictionary(TARGET lang source output) — compiles a dictionary
# source with dictc at build time: the dictc target natively, the native
# dictc from GLOSSA_NATIVE_BIN in the cross build.
function(glossa_compile_dictionary target lang source output)
  if(CMAKE_CROSSCOMPILING)
    set(dictc ${GLOSSA_NATIVE_BIN}/dictc)
    set(deps ${dictc} ${source})  # a newer compiler may write the file otherwise
  else()
    set(dictc $<TARGET_FILE:dictc>)
    set(deps dictc ${source})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${dictc} --lang ${lang} ${source} ${output}
    DEPENDS ${deps}
    COMMENT "Compiling dictionary ${output}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
