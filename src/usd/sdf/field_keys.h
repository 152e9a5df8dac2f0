/*
 * Gives each field name one ready-made token, so code that reads or writes specs need not build it
 * from text at every use.
 */
#pragma once

#include "usd/tf/token.h"

namespace usdcore {

// The names of the fields that specs hold, as USD spells them.
struct SdfFieldKeysType {
    TfToken apiSchemas{"apiSchemas"};
    TfToken colorSpace{"colorSpace"};
    TfToken comment{"comment"};
    TfToken connectionPaths{"connectionPaths"};
    TfToken custom{"custom"};
    TfToken customData{"customData"};
    TfToken customLayerData{"customLayerData"};
    // The underscore is there because default is a C++ keyword; the field's text has none.
    TfToken default_{"default"};
    TfToken defaultPrim{"defaultPrim"};
    TfToken documentation{"documentation"};
    TfToken elementSize{"elementSize"};
    TfToken endTimeCode{"endTimeCode"};
    TfToken framesPerSecond{"framesPerSecond"};
    TfToken interpolation{"interpolation"};
    TfToken kind{"kind"};
    TfToken metersPerUnit{"metersPerUnit"};
    // The crate writer takes this list and properties from its walk over the specs, not from
    // generic fields of these names.
    TfToken primChildren{"primChildren"};
    TfToken properties{"properties"};
    TfToken references{"references"};
    TfToken specifier{"specifier"};
    TfToken startTimeCode{"startTimeCode"};
    // Runs parallel to subLayers, one offset per path.
    TfToken subLayerOffsets{"subLayerOffsets"};
    TfToken subLayers{"subLayers"};
    TfToken targetPaths{"targetPaths"};
    TfToken timeCodesPerSecond{"timeCodesPerSecond"};
    TfToken timeSamples{"timeSamples"};
    TfToken typeName{"typeName"};
    TfToken upAxis{"upAxis"};
    TfToken variability{"variability"};
    TfToken variantChildren{"variantChildren"};
    TfToken variantSetChildren{"variantSetChildren"};
};

const SdfFieldKeysType& SdfFieldKeys();

}  // namespace usdcore
