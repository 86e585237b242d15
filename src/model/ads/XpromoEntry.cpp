/*
 * Lists the members of a promoted app's entry that are bound to asset fields.
 */
#include "model/ads/XpromoEntry.h"

#include "platform/resources/Fields.h"
#include "platform/resources/VideoClip.h"

void XpromoEntry::Bind(Fields& fields) {
    BIND(Name, AppStoreAppId, GooglePlayAppId, AndroidTracker, iOSTracker, VideoClip, NonEuOnly);
}
