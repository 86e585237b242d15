/*
 * Writes pictures and meshes to a folder of the test's own and loads them back, both directly and
 * by resource name. A missing picture comes back as null, while a damaged mesh file throws.
 */
#include "platform/core/Error.h"
#include "platform/mesh/MeshFile.h"
#include "platform/mesh/Picture.h"
#include "platform/resources/Resources.h"
#include "support/ProcessTest.h"

namespace {

using MeshResourcesTest = ProcessTest;

TEST_F(MeshResourcesTest, PicturesCountRowsFromTheBottom) {
    // One pixel wide, with a white row above a black one.
    const Picture read = Picture::ReadPng(WriteFile("rows.png", std::string("P5 1 2 255\n\xFF\0", 13)));
    EXPECT_EQ(read.at(0, 0), Color32::From(Color::Black));
    EXPECT_EQ(read.at(0, 1), Color32::From(Color::White));

    // WriteFile is called here for the path it returns; the empty file is then overwritten with
    // the picture.
    read.WritePng(WriteFile("icons/Rows.png", ""));
    Resources::AddFolder(folder());
    EXPECT_EQ(Resources::Load<Picture>("Icons/Rows")->pixels, read.pixels);
    EXPECT_FALSE(Resources::Load<Picture>("Icons/Missing"));
}

TEST_F(MeshResourcesTest, AMeshLoadsAsItWasWrittenAndADamagedOneIsRefused) {
    Mesh mesh{{{{0, 0, 0}}, {{0, 2, 0}}, {{3, 0, 0}}}, {0, 1, 2}};
    mesh.Finish();
    const std::filesystem::path file = WriteFile("models/Flag.mesh", "");
    WriteMeshFile(mesh, file);
    Resources::AddFolder(folder());
    EXPECT_EQ(Resources::Load<Mesh>("Models/Flag")->bounds, mesh.bounds);
    EXPECT_EQ(Resources::Load<Mesh>("Models/Flag")->indices, mesh.indices);

    // Even a single missing byte at the end has to be noticed.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    EXPECT_THROW(ReadMeshFile(file), Error);
    // Three vertices allow indices 0 to 2, so 3 is one too many. The file has its full length this
    // time, which means the reader must check the indices as well.
    mesh.indices[2] = 3;
    WriteMeshFile(mesh, file);
    EXPECT_THROW(ReadMeshFile(file), Error);
}

} // namespace
