# The contexts, made from the schema. docs/model.md describes both.

block()
    set(folder "${PROJECT_BINARY_DIR}/generated/model/generated")
    set(source_count 4)

    set(outputs Declarations.h Components.h ContextsExtensions.h SystemGroups.h)
    foreach(context App Audio Config Game GameState Input)
        list(APPEND outputs ${context}Entity.h ${context}Context.h)
    endforeach()
    foreach(number RANGE 1 ${source_count})
        list(APPEND outputs Definitions${number}.cpp)
    endforeach()
    list(TRANSFORM outputs PREPEND "${folder}/")

    # Named from the source root, which is how errors and the generated code's `#line`s name them.
    file(GLOB schemas CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_DIR}/schema/*.schema")
    list(TRANSFORM schemas PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE schema_files)
    file(GLOB generator CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/schema/*.py")
    add_custom_command(OUTPUT ${outputs}
        COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/schema/generate.py"
            --output "${folder}" --sources ${source_count} ${schemas}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        DEPENDS ${schema_files} ${generator}
        COMMENT "Generating the contexts"
        VERBATIM)
    target_sources(model PRIVATE ${outputs})
endblock()
