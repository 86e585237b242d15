# The text tables and their accessors, made from assets/strings. docs/text.md describes them.

block()
    set(folder "${PROJECT_BINARY_DIR}/assets/text")
    set(header "${PROJECT_BINARY_DIR}/generated/ui/text/TextAccessors.h")
    set(tables base German French Spanish double-length keys)
    list(TRANSFORM tables REPLACE ".+" "${folder}/\\0.txt")

    set(generator "${PROJECT_SOURCE_DIR}/tools/text/generate.py")
    file(GLOB strings CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/strings/*.strings")
    add_custom_command(OUTPUT "${header}" ${tables}
        COMMAND Python3::Interpreter -B "${generator}" "${folder}" "${header}" ${strings}
        DEPENDS "${generator}" ${strings}
        COMMENT "Generating the text tables"
        VERBATIM)
    add_custom_target(text-tables DEPENDS "${header}" ${tables})
    add_dependencies(ui text-tables)
    add_dependencies(assets text-tables)
endblock()
