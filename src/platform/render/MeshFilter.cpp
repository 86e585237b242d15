/*
 * Registers the script and binds its one field, the mesh.
 */
#include "platform/render/MeshFilter.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(MeshFilter);

void MeshFilter::Bind(Fields& fields) {
    BIND(_mesh);
}
