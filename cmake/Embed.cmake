# Script behind brindel_embed: writes OUTPUT, a source file that serves the text FILES through FUNCTION.

string(REGEX MATCH "^(.*)::([^:]*)$" _ "${FUNCTION}")
set(code "#include <string_view>\n\nusing namespace std::string_view_literals;\n\nnamespace ${CMAKE_MATCH_1} {\n")
string(APPEND code "std::string_view ${CMAKE_MATCH_2}([[maybe_unused]] std::string_view fileName) {\n")
foreach(path IN LISTS FILES)
    get_filename_component(name "${path}" NAME)
    file(READ "${path}" text)
    string(APPEND code "if (fileName == \"${name}\") return R\"embedded(${text})embedded\"sv;\n")
endforeach()
file(WRITE "${OUTPUT}" "${code}return {};\n}\n}\n")
