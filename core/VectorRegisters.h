// SPDX-License-Identifier: GPL-3.0-or-later
// The processor's vector registers between library calls.
#pragma once

namespace VectorRegisters {

// Marks the upper halves of the wide vector registers unused (VZEROUPPER) on an x86-64 processor that has
// them; elsewhere does nothing. The C library's AVX-512 copies leave them in use, and on some processors
// the SSE code that follows (the cipher's key derivation and page decryption, the expansion's own loops)
// then runs at about half its speed until they are cleared. Costs a few cycles: call it before a long
// stretch of such work, not inside it.
void clearUpperHalves() noexcept;

} // namespace VectorRegisters
