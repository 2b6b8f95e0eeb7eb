#pragma once
#include "calculator/window/Keys.h"
