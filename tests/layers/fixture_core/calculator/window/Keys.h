#pragma once
#include "calculator/core/Sum.h"
