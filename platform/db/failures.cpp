/*
 * Turns failure codes into Indonesian text for the user: SQLite result codes, a table that has no
 * free key left, and operating-system errno values. The engine check looks at one extended code at
 * full width and reduces all other codes to their primary code. System failures pair the
 * Indonesian meaning with the C library's own text for the same errno.
 */
#include "platform/db/db.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace ravo::db {

std::string engineFailureMeaning(int code)
{
    // The file was deleted or renamed while open: the engine refuses to write
    // to what is no longer the data file.
    if (code == SQLITE_READONLY_DBMOVED)
        return "Berkas basis data sudah tidak ada di tempatnya (dihapus atau dipindahkan selama program berjalan); "
               "perubahan tidak dapat disimpan";
    // Extended codes keep their primary code in the low eight bits, so SQLITE_IOERR_WRITE (778)
    // lands on SQLITE_IOERR (10). The moved-file check above has to come first, because masking
    // would turn it into plain SQLITE_READONLY.
    switch (code & 0xFF) {
    case SQLITE_ERROR: return "Perintah basis data gagal";
    case SQLITE_INTERNAL: return "Terjadi kesalahan di dalam mesin basis data";
    case SQLITE_PERM: return "Akses ke basis data ditolak";
    case SQLITE_ABORT: return "Perintah basis data dibatalkan";
    case SQLITE_BUSY: return "Basis data sedang dipakai oleh program lain";
    case SQLITE_LOCKED: return "Tabel basis data sedang dikunci";
    case SQLITE_NOMEM: return "Memori tidak cukup";
    case SQLITE_READONLY: return "Basis data hanya dapat dibaca; perubahan tidak dapat disimpan";
    case SQLITE_INTERRUPT: return "Perintah basis data dihentikan";
    case SQLITE_IOERR: return "Berkas basis data tidak dapat dibaca atau ditulis";
    case SQLITE_CORRUPT: return "Berkas basis data rusak";
    case SQLITE_NOTFOUND: return "Data tidak ditemukan";
    case SQLITE_FULL: return "Disk penuh; basis data tidak dapat ditulis";
    case SQLITE_CANTOPEN: return "Berkas basis data tidak dapat dibuka";
    case SQLITE_PROTOCOL: return "Penguncian berkas basis data gagal";
    case SQLITE_SCHEMA: return "Susunan basis data berubah selama perintah berjalan";
    case SQLITE_TOOBIG: return "Data terlalu besar";
    case SQLITE_CONSTRAINT: return "Nilai ditolak oleh aturan basis data";
    case SQLITE_MISMATCH: return "Jenis data tidak sesuai";
    case SQLITE_MISUSE: return "Basis data dipakai dengan cara yang salah";
    case SQLITE_NOLFS: return "Berkas basis data terlalu besar untuk sistem ini";
    case SQLITE_AUTH: return "Perintah basis data tidak diizinkan";
    case SQLITE_RANGE: return "Parameter perintah basis data di luar jangkauan";
    case SQLITE_NOTADB: return "Berkas ini bukan berkas basis data";
    // Any code without its own case, SQLITE_OK included, gets this general text.
    default: return "Kesalahan basis data";
    }
}

std::string noFreeKeyMeaning(const std::string &table)
{
    // The table name is inserted exactly as given, without quoting.
    return "Tabel " + table + " sudah memakai nomor kunci terbesar; tidak ada nomor kunci bebas untuk baris baru";
}

// Returns an empty string for errno values that have no text of their own; systemFailureText
// depends on that empty result to choose its fallback. EACCES and EPERM share one text, as do
// EMFILE and ENFILE.
std::string systemFailureMeaning(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "akses ditolak";
    case ENOENT: return "berkas atau folder tidak ada";
    case ENOTDIR: return "bagian dari jalurnya bukan folder";
    case EISDIR: return "yang dituju adalah folder";
    case EEXIST: return "sudah ada";
    case ENOTEMPTY: return "folder tidak kosong";
    case ENOSPC: return "disk penuh";
    case EDQUOT: return "jatah disk sudah habis";
    case EROFS: return "media hanya dapat dibaca";
    case EBUSY: return "sedang dipakai";
    case ETXTBSY: return "berkas sedang dipakai";
    case EIO: return "kesalahan baca/tulis perangkat";
    case ENAMETOOLONG: return "nama terlalu panjang";
    case ELOOP: return "terlalu banyak tautan simbolik";
    case EMFILE:
    case ENFILE: return "terlalu banyak berkas terbuka";
    case ENOMEM: return "memori tidak cukup";
    case EFBIG: return "berkas terlalu besar";
    case EXDEV: return "tidak dapat dipindahkan antar-disk";
    case EINVAL: return "nama atau permintaan tidak sah";
    default: return {};
    }
}

std::string systemFailureText(int error)
{
    const std::string meaning = systemFailureMeaning(error);
    const std::string system = std::strerror(error);
    // For example, ENOSPC gives "disk penuh (" followed by the strerror text and ")". An unlisted
    // errno gives "kesalahan sistem (" with the strerror text.
    return meaning.empty() ? "kesalahan sistem (" + system + ")" : meaning + " (" + system + ")";
}

} // namespace ravo::db
