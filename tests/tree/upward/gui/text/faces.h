#pragma once

#include "controls/layout.h"
