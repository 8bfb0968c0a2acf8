#pragma once

namespace Engine {

/// Large blocks (decoded pictures and models, the software renderer's textures and targets) come and go with every
/// scene. glibc raises its threshold for mapping a block of its own each time such a block is freed, and then serves
/// the next ones from its arenas, where they fragment and stay resident: the process would keep the high-water mark
/// of the scenes it has shown, and grow. A fixed threshold hands each one back when it is freed.
void ReturnLargeBlocksWhenFreed();

/// Gives the system back the free pages inside the heap's arenas, those of all threads. Worth it after a large,
/// short-lived use of small blocks, such as the parse of a model on a worker, whose arena the main thread never uses.
void ReleaseFreeMemory();

} // namespace Engine
