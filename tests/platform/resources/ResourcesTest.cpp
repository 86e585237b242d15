/*
 * Checks how resources are found, cached and listed, and how configuration files are read into a
 * bound struct. The fixture adds only the assets folder inside the test's own folder, so a test
 * can put files outside the reach of Resources. Each test writes its files first and then asks for
 * them by name, without folder or extension.
 */
#include "platform/core/Error.h"
#include "platform/resources/ConfigFiles.h"
#include "platform/resources/TextAsset.h"
#include "support/ProcessTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ResourcesTest : public ProcessTest {
protected:
    ResourcesTest() { Resources::AddFolder(folder() / "assets"); }
};

struct ShopSettings {
    int32_t Price = 5;
    std::vector<Vector2> Spots;
    Color Tint;

    // The bound names are the keys of the JSON file; a key that is not bound, such as "Prize", is
    // an error.
    void Bind(Fields& fields) { BIND(Price, Spots, Tint); }
};

TEST_F(ResourcesTest, NamesNeverLeaveTheAssetFolders) {
    WriteFile("assets/text/Greeting.txt", "Hello");
    const std::string secret = WriteFile("Secret.txt", "Private").replace_extension();

    EXPECT_EQ(Resources::Load<TextAsset>("Greeting")->text, "Hello");
    // The first two names lead to a file that does exist, by its full path and by climbing out of
    // assets/text. The third is 13 characters long with a zero at its end, which a C string
    // function would drop.
    for (const std::string& name : {secret, std::string("../../Secret"), std::string("Greeting.txt\0", 13)})
        EXPECT_FALSE(Resources::Load<TextAsset>(name)) << name;
}

TEST_F(ResourcesTest, UnloadingForgetsOnlyWhatNobodyHolds) {
    WriteFile("assets/text/Held.txt", "");
    WriteFile("assets/text/Dropped.txt", "");
    const Resource<TextAsset> held = Resources::Load<TextAsset>("Held");
    // The weak pointer does not keep the asset alive, so until UnloadUnused it lives only because
    // Resources holds on to it.
    const std::weak_ptr dropped = Resources::Load<TextAsset>("Dropped");
    ASSERT_FALSE(dropped.expired());

    Resources::UnloadUnused();

    EXPECT_TRUE(dropped.expired());
    // Comparing shared pointers compares addresses: this must be the same object, not a second
    // load of equal text.
    EXPECT_EQ(Resources::Load<TextAsset>("Held"), held);
}

TEST_F(ResourcesTest, AListingTakesInAFolderAddedAfterIt) {
    WriteFile("assets/notes/First.txt", "");
    WriteFile("assets/notes/Deeper/Second.txt", "");
    WriteFile("assets/notes/Other.md", "");
    EXPECT_THAT(Resources::List("notes", ".txt"), testing::ElementsAre("Deeper/Second", "First"));

    WriteFile("more/notes/Third.txt", "");
    Resources::AddFolder(folder() / "more");
    // The earlier listing of the same folder and extension must not be served again once a folder
    // is added.
    EXPECT_THAT(Resources::List("notes", ".txt"), testing::ElementsAre("Deeper/Second", "First", "Third"));
}

TEST_F(ResourcesTest, OverridesAreLaidOverAConfigurationFile) {
    WriteFile("assets/config/Shop Config.json", R"({"Spots": [[1, 2], "3 4"], "Tint": "#FF0000"})");
    ConfigFiles::Override("Shop Config:Price=9");
    // What follows the equals sign is read as JSON, so text keeps its quotes while a number such
    // as 9 has none.
    ConfigFiles::Override(R"(Shop Config:Tint="#0000FF 0.5")");

    const auto shop = ConfigFiles::Load<ShopSettings>("Shop Config");

    EXPECT_EQ(shop->Price, 9);
    EXPECT_EQ(shop->Spots, (std::vector<Vector2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(shop->Tint, (Color{0, 0, 1, 0.5f}));
    // In turn: no equals sign, no such configuration, and a value that is not complete JSON.
    for (const char* bad : {"Shop Config:Price", "Nothing:Price=1", "Shop Config:Price={"})
        EXPECT_THROW(ConfigFiles::Override(bad), Error) << bad;
}

TEST_F(ResourcesTest, ABrokenConfigurationNamesItsFileAndLine) {
    for (const char* line : {R"("Price": 1.5)", R"("Price": 99999999999)", R"("Prize": 1)", R"("Spots": [[1, 2, 3]])",
                             R"("Tint": "$Nothing")", R"("Price" 1)", R"("Price": 1, "Price": 2)"}) {
        WriteFile("assets/config/Shop.json", std::string("{\n\n") + line + "\n}");
        EXPECT_THAT([] { ConfigFiles::Load<ShopSettings>("Shop"); }, ThrowsMessage<Error>(HasSubstr("Shop.json:3: ")))
            << line;
    }
}

} // namespace
