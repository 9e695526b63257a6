/*
 * Puts a layer over SQLite's default file system to simulate a full disk. The constructor
 * registers a copy of the default with its own Open, which wraps each real file in a File; the
 * method table then forwards calls to the real file, except that writes fail while the switch is
 * on and memory mapping is declined.
 */
#pragma once
#include <sqlite3.h>

#include <atomic>

namespace testing_support {

// SQLite's default file system while in scope, with a switch that fails every write as a full disk does. Only
// databases opened while it is in scope go through it.
class FullDiskVfs {
public:
    FullDiskVfs() {
        // Looked up before registering, because afterwards the default is this object itself.
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "full-disk-test";
        // SQLite allocates this many bytes per file: the wrapper first, the real file right behind
        // it. If File takes 16 bytes and the base asks for 120, it allocates 136 and Real points
        // at byte 16.
        vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() {
        // Databases opened through this object must be closed by now, since their files point back
        // to it. Registering the base again makes it the default once more.
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    // SQLite holds the address of vfs_, and pAppData holds that of this object, so a copy would
    // point at the wrong one.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void SetFull(bool full) { full_ = full; }

private:
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    // Atomic, so a test can flip it while another thread is writing.
    std::atomic<bool> full_{false};

    struct File {
        sqlite3_file base;
        FullDiskVfs* owner;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    // The cast holds because base is the first member of File.
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* R(sqlite3_file* f) { return Of(f)->Real(); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* file = Of(f);
        // SQLite calls xClose just on files whose pMethods is set, so it stays null until the real
        // open has succeeded.
        file->base.pMethods = nullptr;
        file->owner = self;
        // The base gets its own pointer and not vfs, whose pAppData has been replaced.
        int rc = self->base_->xOpen(self->base_, name, file->Real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        if (file->Real()->pMethods) file->base.pMethods = &kMethods;
        return rc;
    }

    // The entries are positional and must keep the order of sqlite3_io_methods. The leading 3 is
    // the interface version, which announces the shared memory and fetch methods at the end.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* f) {
            int rc = R(f)->pMethods ? R(f)->pMethods->xClose(R(f)) : SQLITE_OK;
            return rc;
        },
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return R(f)->pMethods->xRead(R(f), data, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            // Fails before the real file is touched. Reads, truncation, syncs and shared memory
            // don't look at the switch and go on working on a full disk.
            if (Of(f)->owner->full_) return SQLITE_FULL;
            return R(f)->pMethods->xWrite(R(f), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return R(f)->pMethods->xTruncate(R(f), size); },
        [](sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return R(f)->pMethods->xFileSize(R(f), size); },
        [](sqlite3_file* f, int lock) { return R(f)->pMethods->xLock(R(f), lock); },
        [](sqlite3_file* f, int lock) { return R(f)->pMethods->xUnlock(R(f), lock); },
        [](sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); },
        [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); },
        [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return R(f)->pMethods->xShmMap(R(f), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), offset, n, flags); },
        [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); },
        [](sqlite3_file* f, int deleteFlag) { return R(f)->pMethods->xShmUnmap(R(f), deleteFlag); },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            *out = nullptr;  // no memory map: every write goes through xWrite
            (void)f, (void)offset, (void)amount;
            // Success with a null pointer makes SQLite fall back to xRead.
            return SQLITE_OK;
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* p) { return R(f)->pMethods->xUnfetch(R(f), offset, p); },
    };
};

}  // namespace testing_support
