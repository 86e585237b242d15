# The text "RemoteConfig": every remote key with its authored value, made from the configurations themselves.
block()
    set(output "${PROJECT_BINARY_DIR}/assets/text/RemoteConfig.txt")
    set(tools "${PROJECT_SOURCE_DIR}/tools/config")
    file(GLOB configs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/model/config/*.config")
    file(GLOB values CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/config/*.json")
    add_custom_command(OUTPUT "${output}"
        COMMAND Python3::Interpreter -B "${tools}/remote_defaults.py" "${output}" "${PROJECT_SOURCE_DIR}/assets/config" ${configs}
        DEPENDS "${tools}/remote_defaults.py" "${tools}/generate.py" ${configs} ${values}
        COMMENT "Generating the remote defaults"
        VERBATIM)
    add_custom_target(remote-defaults DEPENDS "${output}")
    add_dependencies(assets remote-defaults)
endblock()
