#pragma once

#include "convert/Category.h"

// One definition per category, each in a file of its own.
namespace uc::convert::categories {
extern const Category kLength;
extern const Category kArea;
extern const Category kWeight;
extern const Category kVolume;
extern const Category kSpeed;
extern const Category kAcceleration;
extern const Category kPressure;
extern const Category kRadioActivity;
extern const Category kTemperature;
extern const Category kInformation;
extern const Category kTime;
extern const Category kAngles;
} // namespace uc::convert::categories
