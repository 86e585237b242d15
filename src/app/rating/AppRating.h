#pragma once

namespace AppRating {

/// Opens the app's store page, and counts the app as rated whatever the player does there.
void Rate();

} // namespace AppRating
