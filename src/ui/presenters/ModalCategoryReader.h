/*
 * Makes `ModalCategory` bindable, so that scripts can have fields of it.
 */
#pragma once

#include "model/modal/ModalCategory.h"
#include "platform/resources/Fields.h"

BINDABLE_ENUM(ModalCategory, Screen, Popup, ModalPopup);
