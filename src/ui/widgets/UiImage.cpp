/*
 * Each Bind fills the script's handle through Beside, under the name of the component's type.
 */
#include "ui/widgets/UiImage.h"

#include "ui/widgets/Beside.h"

REGISTER_SCRIPT(UiImage);
REGISTER_SCRIPT(UiRawImage);

void UiImage::Bind(Fields& fields) {
    Image = Beside<::Image>(*this, fields, "Image");
}

void UiRawImage::Bind(Fields& fields) {
    RawImage = Beside<::RawImage>(*this, fields, "RawImage");
}
