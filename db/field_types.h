// The framework's field types live with the dataset core.
#pragma once

#include "platform/dataset/field_types.h"
