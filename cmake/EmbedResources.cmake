# The native build has no resource compiler: the RCDATA resources that a resource script names
# (lines `NAME RCDATA "file"`) are turned into C++ byte arrays, so that the same names load in
# both builds.
function(lumavar_embed_rc_resources target rc_file)
    get_filename_component(rc_dir ${rc_file} DIRECTORY)
    file(STRINGS ${rc_file} lines REGEX "^[A-Za-z_][A-Za-z0-9_]*[ \t]+RCDATA[ \t]+\"[^\"]+\"")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rc_file})

    set(arrays "")
    set(entries "")
    set(index 0)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^([A-Za-z_][A-Za-z0-9_]*)[ \t]+RCDATA[ \t]+\"([^\"]+)\"" _ "${line}")
        set(name ${CMAKE_MATCH_1})
        set(file ${CMAKE_MATCH_2})
        if(NOT IS_ABSOLUTE ${file})
            set(file ${rc_dir}/${file})
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(READ ${file} hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
        string(APPEND arrays "const std::uint8_t resource${index}[] = {${hex}};\n")
        string(APPEND entries "        {\"${name}\", resource${index}, sizeof resource${index}},\n")
        math(EXPR index "${index} + 1")
    endforeach()

    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_EmbeddedResources.cpp)
    file(GENERATE OUTPUT ${out} CONTENT
"// Generated from ${rc_file}; do not edit.
#include \"platform/ui/headless/EmbeddedResources.h\"

namespace ui::headless {
namespace {
${arrays}}  // namespace

const std::vector<EmbeddedResource>& EmbeddedResources() {
    static const std::vector<EmbeddedResource> resources = {
${entries}    };
    return resources;
}

}  // namespace ui::headless
")
    target_sources(${target} PRIVATE ${out})
endfunction()
