/*
 * A key that is not empty is looked up in the base table, and a base table that fails to load
 * refuses it too.
 */
#include "ui/text/TextKey.h"

#include "ui/text/TextTable.h"

void ValueReader<TextKey>::Read(const Value& value, TextKey& target, const Fields&) {
    target = value.text();
    if (target.empty())
        return;
    const Resource<TextTable> base = Resources::Load<TextTable>(BaseTextTable);
    if (!base || !base->Find(target))
        value.Fail("there is no text with the key \"" + target + "\"");
}
