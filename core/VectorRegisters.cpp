// SPDX-License-Identifier: GPL-3.0-or-later
// The processor's vector registers between library calls.
#include "core/VectorRegisters.h"

namespace VectorRegisters {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

void clearUpperHalves() noexcept
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (!hasAvx)
        return;
    // The compiler may keep values in these registers around the call; it is told they are gone.
    asm volatile("vzeroupper" ::
                     : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",
                       "xmm12", "xmm13", "xmm14", "xmm15", "memory");
}

#else

void clearUpperHalves() noexcept {}

#endif

} // namespace VectorRegisters
