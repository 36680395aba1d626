-- Forms of activity, listed in this order.
INSERT INTO tBentukKegiatan (idBentukKegiatan, namaID) VALUES (1, 'Proyek Investasi');
INSERT INTO tBentukKegiatan (idBentukKegiatan, namaID) VALUES (2, 'Bantuan Teknik');
INSERT INTO tBentukKegiatan (idBentukKegiatan, namaID) VALUES (3, 'Program');
INSERT INTO tBentukKegiatan (idBentukKegiatan, namaID) VALUES (4, 'Kombinasi Proyek Investasi dan Bantuan Teknik');
