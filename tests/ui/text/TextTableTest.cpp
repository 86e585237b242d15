/*
 * Pins down the text format through small tables held in strings: line ends, comments,
 * continuations, escapes and placeholders, then the order of keys, the refusal of malformed lines,
 * and how a language's table lies over the base.
 */
#include "support/ProcessTest.h"
#include "ui/text/Localization.h"

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using TextTableTest = ProcessTest;

TEST_F(TextTableTest, ReadsTheFormat) {
    // An empty optional means that the key "a" is not found. Placeholders are filled one level
    // deep: with b=${c}, "${b}" becomes "${c}" and stays so, though c has a value.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"b=2\r\na=1\r\n", "1"},
        {"b=2\ra=1\r", "1"},
        {"  # a=comment\n \ta = x = \"y\" ", "x = \"y\""},
        {"a=one \\\r\n\r\n  # between\n   two", "one two"},
        {"a=ends\\\n   \nb=2", "ends"},
        {"a=lost\\", std::nullopt},
        {"a=stays\\ \nb=2", "stays\\"},
        {"a=x\\\\\ny", "x\\y"},
        {"a=\\n1\\t2\\x", "\n1\t2\\x"},
        {"a=1\na=2", "2"},
        {"A=1", std::nullopt},
        {"a=${b} ${missing} ${b}\nb=${c}\nc=deep", "${c} ${missing} ${c}"},
        {"a=${\\n${b} ${} ${b\nb=2", "${\n2 ${} ${b"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TextTable(text).Find("a"), value) << text;
    // A repeated key keeps its first place in the order.
    EXPECT_THAT(TextTable("z=1\na=2\nz=3").keys(), ElementsAre("z", "a"));
}

TEST_F(TextTableTest, RefusesALineWithoutAnEqualsSign) {
    // The space put before each line is missing from the message. A tab before the # keeps the
    // line from being a comment.
    for (const std::string line : {"words", "\t# no comment", ""})
        EXPECT_THAT([&] { TextTable("a=1\n " + line); }, ThrowsMessage<std::exception>(StrEq("Invalid key: " + line)));
}

TEST_F(TextTableTest, ALanguageLiesOverTheBase) {
    // The language's "a" keeps "${b}", as the base's b does not fill it, and its empty "c" still
    // hides the base's.
    const Localization texts("a=base\nb=base\nc=base\nIdle.Structure.Level=${level} of ${maxLevel}, ${level}",
                             "a=${b}!\nc=");
    EXPECT_EQ(texts.Item("a"), "${b}!");
    EXPECT_EQ(texts.Item("b"), "base");
    EXPECT_EQ(texts.Item("c"), "");
    EXPECT_EQ(texts.Item("No.Such"), "No.Such");
    // Arguments are put in as they are: the "${level}" passed as the maximum is not filled in
    // turn.
    EXPECT_EQ(texts.IdleStructureLevel("2", "${level}"), "2 of ${level}, 2");
}
