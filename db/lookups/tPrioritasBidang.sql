-- Development sectors, in the order A to K of the sector legend.
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (1, 'Bidang Pembangunan Sosial Budaya dan Kehidupan Beragama');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (2, 'Bidang Ekonomi');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (3, 'Bidang Ilmu Pengetahuan dan Teknologi');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (4, 'Bidang Sasaran dan Prasarana');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (5, 'Bidang Politik');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (6, 'Bidang Pertahanan dan Keamanan');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (7, 'Bidang Hukum dan Aparatur');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (8, 'Bidang Wilayah dan Tata Ruang');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (9, 'Bidang Sumber Daya Alam dan Lingkungan Hidup');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (10, 'Pengarustamaan dan Lintas Bidang');
INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (11, 'Sistem Pendukung Manajemen Pembangunan Nasional');
