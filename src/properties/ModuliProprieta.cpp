/*
 * Creates the run's property-module state on the context when it is first asked for, and returns
 * it.
 */
#include "ModuliProprieta.h"

#include "platform/AppContext.h"

namespace properties {

ModuliProprieta& moduli(const platform::AppContext& ctx) {
    if (!ctx.proprieta) ctx.proprieta = std::make_shared<ModuliProprieta>();
    return *ctx.proprieta;
}

}  // namespace properties
