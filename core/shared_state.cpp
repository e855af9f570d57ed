/*
 * Gives every caller the one Shared instance, made on first use.
 */
#include "core/shared_state.h"

Shared &shared()
{
    static Shared s;
    return s;
}
