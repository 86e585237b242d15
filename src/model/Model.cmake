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

    file(GLOB schemas CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/schema/*.schema")
    file(GLOB generator CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/schema/*.py")
    add_custom_command(OUTPUT ${outputs}
        COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/schema/generate.py"
            --output "${folder}" --sources ${source_count} ${schemas}
        DEPENDS ${schemas} ${generator}
        COMMENT "Generating the contexts"
        VERBATIM)
    target_sources(model PRIVATE ${outputs})
endblock()
