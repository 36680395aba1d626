-- RAVO database schema, version 2.
--
-- Rows are read and written by column position, so the column order of every
-- table below is fixed. Declared types tell the access layer how to convert
-- the text of an input box:
--   TEXT(n)    text of at most n characters (TEXT affinity, length checked)
--   LONGTEXT   long text; keeps TEXT affinity so "007" stays "007"
--   CURRENCY   amount in US dollars, kept exactly as a whole number of
--              ten-thousandths (12.5 is stored as 125000), so its range is
--              that of a 64-bit integer: +-922337203685477.5807. Views pass
--              these columns through unchanged, so that readers still see
--              the declared type and convert.
--   INTEGER    whole number
--   YESNO      0 or 1
-- Version 1 kept amounts in dollars as floating point; db/dbschema.cpp
-- converts such a file when the program opens it.
-- Keys are AUTOINCREMENT so that a key is never handed out twice, even after
-- the newest row was deleted: a new proposal must not meet the child rows or
-- report data of an earlier one.

PRAGMA foreign_keys = OFF;

-- One row per proposal.
CREATE TABLE tUsulan (
  IDUsulan                  INTEGER PRIMARY KEY AUTOINCREMENT,
  JudulID                   TEXT(255) CHECK (length(JudulID) <= 255),
  JudulEN                   TEXT(255) CHECK (length(JudulEN) <= 255),
  BentukKegiatan            INTEGER CHECK (typeof(BentukKegiatan) IN ('integer', 'null')),
  JenisUsulan               TEXT(40) CHECK (length(JenisUsulan) <= 40),
  TipeInstansi              TEXT(100) CHECK (length(TipeInstansi) <= 100),
  Instansi1                 TEXT(255) CHECK (length(Instansi1) <= 255),
  Instansi2                 TEXT(255) CHECK (length(Instansi2) <= 255),
  Durasi                    INTEGER CHECK (typeof(Durasi) IN ('integer', 'null')),
  ProyekTahunPertama        INTEGER CHECK (typeof(ProyekTahunPertama) IN ('integer', 'null')),
  pinjaman                  CURRENCY CHECK (typeof(pinjaman) IN ('integer', 'null')),
  hibah                     CURRENCY CHECK (typeof(hibah) IN ('integer', 'null')),
  danaPendamping            CURRENCY CHECK (typeof(danaPendamping) IN ('integer', 'null')),
  IndikasiWaktuPengembalian INTEGER CHECK (typeof(IndikasiWaktuPengembalian) IN ('integer', 'null')),
  latarBelakangID           LONGTEXT,
  latarBelakangEN           LONGTEXT,
  lingkupID                 LONGTEXT,
  lingkupEN                 LONGTEXT,
  PrioritasBidang           INTEGER CHECK (typeof(PrioritasBidang) IN ('integer', 'null')),
  programku                 TEXT(255) CHECK (length(programku) <= 255),
  kegiatan                  TEXT(255) CHECK (length(kegiatan) <= 255),
  tujuanID                  LONGTEXT,
  tujuanEn                  LONGTEXT,
  sasaranID                 LONGTEXT,
  sasaranEN                 LONGTEXT,
  KeterkaitanID             LONGTEXT,
  KeterkaitanEN             LONGTEXT,
  kelayakanTeknis           LONGTEXT,
  kelayakanFinansial        LONGTEXT,
  kelayakanEkonomi          LONGTEXT,
  dampakSosial              LONGTEXT,
  KAK                       YESNO DEFAULT 0 CHECK (KAK IN (0, 1)),
  DSKK                      YESNO DEFAULT 0 CHECK (DSKK IN (0, 1)),
  SuratPemda                YESNO DEFAULT 0 CHECK (SuratPemda IN (0, 1)),
  SuratBUMN                 YESNO DEFAULT 0 CHECK (SuratBUMN IN (0, 1))
);

-- Child rows of a proposal: column 0 the row's key, column 1 the owner.
CREATE TABLE tInstansiPelaksana (
  IDInstansiPelaksana INTEGER PRIMARY KEY AUTOINCREMENT,
  IDUsulan            INTEGER CHECK (typeof(IDUsulan) IN ('integer', 'null')),
  namaID              TEXT(255) CHECK (length(namaID) <= 255),
  namaEN              TEXT(255) CHECK (length(namaEN) <= 255)
);

CREATE TABLE tLokasiKegiatan (
  IDLokasiKegiatan  INTEGER PRIMARY KEY AUTOINCREMENT,
  IDUsulan          INTEGER CHECK (typeof(IDUsulan) IN ('integer', 'null')),
  instansipelaksana TEXT(255) CHECK (length(instansipelaksana) <= 255),
  propinsi          TEXT(255) CHECK (length(propinsi) <= 255),
  kabkota           TEXT(255) CHECK (length(kabkota) <= 255),
  pinjaman          CURRENCY CHECK (typeof(pinjaman) IN ('integer', 'null')),
  hibah             CURRENCY CHECK (typeof(hibah) IN ('integer', 'null')),
  danapendamping    CURRENCY CHECK (typeof(danapendamping) IN ('integer', 'null')),
  total             CURRENCY CHECK (typeof(total) IN ('integer', 'null'))
);

CREATE TABLE tNilaiPembiayaan (
  IDNilaiPembiayaan INTEGER PRIMARY KEY AUTOINCREMENT,
  IDUsulan          INTEGER CHECK (typeof(IDUsulan) IN ('integer', 'null')),
  kategori          TEXT(255) CHECK (length(kategori) <= 255),
  pinjaman          CURRENCY CHECK (typeof(pinjaman) IN ('integer', 'null')),
  hibah             CURRENCY CHECK (typeof(hibah) IN ('integer', 'null')),
  danapendamping    CURRENCY CHECK (typeof(danapendamping) IN ('integer', 'null')),
  total             CURRENCY CHECK (typeof(total) IN ('integer', 'null'))
);

CREATE TABLE tRencanaKeluarBiaya (
  IDRencanaKeluarBiaya INTEGER PRIMARY KEY AUTOINCREMENT,
  IDUsulan             INTEGER CHECK (typeof(IDUsulan) IN ('integer', 'null')),
  instansipelaksana    TEXT(255) CHECK (length(instansipelaksana) <= 255),
  tahun1               CURRENCY CHECK (typeof(tahun1) IN ('integer', 'null')),
  tahun2               CURRENCY CHECK (typeof(tahun2) IN ('integer', 'null')),
  tahun3               CURRENCY CHECK (typeof(tahun3) IN ('integer', 'null')),
  tahun4               CURRENCY CHECK (typeof(tahun4) IN ('integer', 'null')),
  tahun5               CURRENCY CHECK (typeof(tahun5) IN ('integer', 'null')),
  total                CURRENCY CHECK (typeof(total) IN ('integer', 'null'))
);

CREATE TABLE tDokTercantum (
  IDDokTercantum INTEGER PRIMARY KEY AUTOINCREMENT,
  IDUsulan       INTEGER CHECK (typeof(IDUsulan) IN ('integer', 'null')),
  jenis          TEXT(255) CHECK (length(jenis) <= 255),
  kode           TEXT(255) CHECK (length(kode) <= 255)
);

CREATE TABLE tKegiatanLain (
  IDKegiatanLain    INTEGER PRIMARY KEY AUTOINCREMENT,
  IDUsulan          INTEGER CHECK (typeof(IDUsulan) IN ('integer', 'null')),
  judulkegiatan     TEXT(255) CHECK (length(judulkegiatan) <= 255),
  instansipelaksana TEXT(255) CHECK (length(instansipelaksana) <= 255),
  sumberdana        TEXT(255) CHECK (length(sumberdana) <= 255),
  tahun             TEXT(255) CHECK (length(tahun) <= 255),
  keterangan        LONGTEXT
);

CREATE INDEX ixInstansiPelaksanaUsulan  ON tInstansiPelaksana (IDUsulan);
CREATE INDEX ixLokasiKegiatanUsulan     ON tLokasiKegiatan (IDUsulan);
CREATE INDEX ixNilaiPembiayaanUsulan    ON tNilaiPembiayaan (IDUsulan);
CREATE INDEX ixRencanaKeluarBiayaUsulan ON tRencanaKeluarBiaya (IDUsulan);
CREATE INDEX ixDokTercantumUsulan       ON tDokTercantum (IDUsulan);
CREATE INDEX ixKegiatanLainUsulan       ON tKegiatanLain (IDUsulan);

-- A proposal takes its child rows with it, whichever tool deletes it and
-- whether or not foreign keys are switched on for the connection.
CREATE TRIGGER trUsulanHapusAnak AFTER DELETE ON tUsulan
BEGIN
  DELETE FROM tInstansiPelaksana  WHERE IDUsulan = OLD.IDUsulan;
  DELETE FROM tLokasiKegiatan     WHERE IDUsulan = OLD.IDUsulan;
  DELETE FROM tNilaiPembiayaan    WHERE IDUsulan = OLD.IDUsulan;
  DELETE FROM tRencanaKeluarBiaya WHERE IDUsulan = OLD.IDUsulan;
  DELETE FROM tDokTercantum       WHERE IDUsulan = OLD.IDUsulan;
  DELETE FROM tKegiatanLain       WHERE IDUsulan = OLD.IDUsulan;
END;

-- The registered proposing institution; only its first row is read.
CREATE TABLE zCekInstansi (
  IDCekInstansi INTEGER PRIMARY KEY AUTOINCREMENT,
  TipeInstansi  TEXT(100) CHECK (length(TipeInstansi) <= 100),
  Instansi1     TEXT(255) CHECK (length(Instansi1) <= 255),
  Instansi2     TEXT(255) CHECK (length(Instansi2) <= 255)
);

-- Lookup tables, filled with the program and only read.
CREATE TABLE tBentukKegiatan (
  idBentukKegiatan INTEGER PRIMARY KEY AUTOINCREMENT,
  namaID           TEXT(100) NOT NULL UNIQUE CHECK (length(namaID) <= 100)
);

CREATE TABLE tPrioritasBidang (
  idPrioritasBidang INTEGER PRIMARY KEY AUTOINCREMENT,
  Nama              TEXT(255) NOT NULL UNIQUE CHECK (length(Nama) <= 255)
);

CREATE TABLE tPropinsi (
  IDPropinsi INTEGER PRIMARY KEY AUTOINCREMENT,
  NamaID     TEXT(255) NOT NULL UNIQUE CHECK (length(NamaID) <= 255)
);

CREATE TABLE tKabKota (
  IDKabKota  INTEGER PRIMARY KEY AUTOINCREMENT,
  IDPropinsi INTEGER NOT NULL CHECK (typeof(IDPropinsi) = 'integer'),
  namaID     TEXT(255) NOT NULL UNIQUE CHECK (length(namaID) <= 255)
);

CREATE INDEX ixKabKotaPropinsi ON tKabKota (IDPropinsi);

CREATE TABLE tKL (
  IDKL   INTEGER PRIMARY KEY AUTOINCREMENT,
  namaID TEXT(255) NOT NULL UNIQUE CHECK (length(namaID) <= 255)
);

CREATE TABLE tBUMN (
  IDBUMN INTEGER PRIMARY KEY AUTOINCREMENT,
  namaID TEXT(255) NOT NULL UNIQUE CHECK (length(namaID) <= 255)
);

-- The proposal list: newest proposals are put on top by the list itself.
CREATE VIEW listUsulan AS
SELECT IDUsulan, JudulEN, pinjaman, hibah, danaPendamping
FROM tUsulan
ORDER BY IDUsulan;

-- Main data of the proposal report: columns 0 to 30 of a proposal with the
-- names of its form of activity and sector. Outer joins keep a proposal whose
-- lookup id is missing or unknown.
CREATE VIEW rptRAVO AS
SELECT u.IDUsulan AS Idusulan,
       u.JudulID AS JudulID,
       u.JudulEN AS JudulEN,
       b.namaID AS BentukKegiatan,
       u.JenisUsulan AS JenisUsulan,
       u.TipeInstansi AS TipeInstansi,
       u.Instansi1 AS Instansi1,
       u.Instansi2 AS Instansi2,
       u.Durasi AS Durasi,
       u.ProyekTahunPertama AS ProyekTahunPertama,
       u.pinjaman AS pinjaman,
       u.hibah AS hibah,
       u.danaPendamping AS danaPendamping,
       u.IndikasiWaktuPengembalian AS IndikasiWaktuPengembalian,
       u.latarBelakangID AS latarBelakangID,
       u.latarBelakangEN AS latarBelakangEN,
       u.lingkupID AS lingkupID,
       u.lingkupEN AS lingkupEN,
       p.Nama AS PrioritasBidang,
       u.programku AS programku,
       u.kegiatan AS kegiatan,
       u.tujuanID AS tujuanID,
       u.tujuanEn AS tujuanEn,
       u.sasaranID AS sasaranID,
       u.sasaranEN AS sasaranEN,
       u.KeterkaitanID AS KeterkaitanID,
       u.KeterkaitanEN AS KeterkaitanEN,
       u.kelayakanTeknis AS kelayakanTeknis,
       u.kelayakanFinansial AS kelayakanFinansial,
       u.kelayakanEkonomi AS kelayakanEkonomi,
       u.dampakSosial AS dampakSosial
FROM tUsulan AS u
LEFT JOIN tBentukKegiatan AS b ON b.idBentukKegiatan = u.BentukKegiatan
LEFT JOIN tPrioritasBidang AS p ON p.idPrioritasBidang = u.PrioritasBidang;

PRAGMA user_version = 2;
