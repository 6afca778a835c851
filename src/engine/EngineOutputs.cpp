/*
 * Holds the one set of outputs, built on first use.
 */
#include "engine/EngineOutputs.h"

namespace kb {

EngineOutputs& engineOutputs() {
    static EngineOutputs outputs;
    return outputs;
}

} // namespace kb
