# brindel_sources(<variable> <folder>...): every .cpp below the folders.
function(brindel_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brindel_embed(<target> <namespace::function> <file>...): builds text files into the target and defines
# `std::string_view function(std::string_view fileName)`, which is empty for a name that is not among them.
function(brindel_embed target function)
    string(REPLACE "::" "_" stem "${function}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp")
    set(script "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DFUNCTION=${function}" "-DFILES=${ARGN}" -P "${script}"
        DEPENDS ${ARGN} "${script}"
        COMMENT "Embedding the files of ${function}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
