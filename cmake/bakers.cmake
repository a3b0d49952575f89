# A baker is a tool that writes FILES into its working directory, which is baked/FOLDER beside the
# executables. It links none of the game, so it runs again only when its own sources change.
function(add_baker name)
  cmake_parse_arguments(PARSE_ARGV 1 baker "" FOLDER "SOURCES;FILES")
  set(folder "${PROJECT_BINARY_DIR}/baked/${baker_FOLDER}")
  list(TRANSFORM baker_FILES PREPEND "${folder}/")
  add_executable(${name} ${baker_SOURCES})
  add_custom_command(OUTPUT ${baker_FILES}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND "${CMAKE_COMMAND}" -E chdir "${folder}" $<TARGET_FILE:${name}>
    DEPENDS ${name}
    COMMENT "Baking the ${baker_FOLDER}")
  add_custom_target(baked_${baker_FOLDER} DEPENDS ${baker_FILES})
  add_dependencies(app baked_${baker_FOLDER})
endfunction()
