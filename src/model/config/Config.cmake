# Each *.config file becomes an interface and a class; one source file holds all their loaders.

block()
    file(GLOB configs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.config")
    set(output "${PROJECT_BINARY_DIR}/generated/model/config")
    set(generated "${output}/Configurations.cpp" "${output}/RemoteRecords.h")
    foreach(config IN LISTS configs)
        cmake_path(GET config STEM class)
        string(REGEX REPLACE "^(Asset|Template)" "I" interface "${class}")
        list(APPEND generated "${output}/${class}.h" "${output}/${interface}.h")
    endforeach()

    set(generator "${PROJECT_SOURCE_DIR}/tools/config/generate.py")
    add_custom_command(OUTPUT ${generated}
        COMMAND Python3::Interpreter "${generator}" "${output}" ${configs}
        DEPENDS "${generator}" ${configs}
        COMMENT "Generating the configurations"
        VERBATIM)
    target_sources(model PRIVATE ${generated})
endblock()
