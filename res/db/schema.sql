-- The learner's database (data.mdb, and its template db/data.dll) and the clip database
-- (dat/tmdb/0000.dat). Every table the program reads or writes.
--
-- Conventions:
--   f_userid      the user id, "default"
--   f_sessionid   the run id "vqYYYYMMDD-hhmmss"
--   f_lastchange  seconds since 1970 as a signed 32-bit number
--   f_start/f_end local date and time as text "YYYY-MM-DD hh:mm:ss"; differences are taken with
--                 julianday(), in days
-- Rows are read back in the order they were inserted (rowid order) where order matters.

-- Status of each question, one row per question and user.
CREATE TABLE IF NOT EXISTS tb_st_tm (
    f_userid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_id INTEGER,
    f_status INTEGER
);
CREATE INDEX IF NOT EXISTS ix_st_tm ON tb_st_tm (f_kmid, f_id);

-- One row per scored attempt at a paper.
CREATE TABLE IF NOT EXISTS tb_st_test (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_lastchange INTEGER,
    f_timeused INTEGER,
    f_score INTEGER
);

-- One row per question of an attempt that was not done; f_lastchange names the attempt.
CREATE TABLE IF NOT EXISTS tb_testerror (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_tmid INTEGER,
    f_lastchange INTEGER
);

-- Progress in each video lesson, one row per video file.
CREATE TABLE IF NOT EXISTS tb_st_video (
    f_userid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_filename TEXT,
    f_lastchange INTEGER,
    f_timeused INTEGER,
    f_startpos INTEGER,
    f_endpos INTEGER,
    f_status INTEGER
);

-- The methods ever used on each question: one row per first use of a method.
CREATE TABLE IF NOT EXISTS tb_st_tmmethod (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_fmindex INTEGER,
    f_method INTEGER
);
CREATE INDEX IF NOT EXISTS ix_st_tmmethod ON tb_st_tmmethod (f_id);

-- Every recorded use of a method.
CREATE TABLE IF NOT EXISTS tb_op_tm_detail (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_id INTEGER,
    f_fmindex INTEGER,
    f_method INTEGER
);

-- One row per visit of a question.
CREATE TABLE IF NOT EXISTS tb_op_tm (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_id INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER,
    f_result INTEGER
);

-- One row per scored hand-in.
CREATE TABLE IF NOT EXISTS tb_op_test (
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_userid TEXT,
    f_id INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_score INTEGER,
    f_jifen INTEGER
);

-- One row per run.
CREATE TABLE IF NOT EXISTS tb_op_login (
    f_sessionid TEXT,
    f_kmid INTEGER,
    f_userid TEXT,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER
);

-- Video viewing, read by the statistics pages.
CREATE TABLE IF NOT EXISTS tb_op_video (
    f_sessionid TEXT,
    f_zjid INTEGER,
    f_filename TEXT,
    f_start TEXT,
    f_end TEXT,
    f_result TEXT
);

-- The question slots of the random papers, in slot order.
CREATE TABLE IF NOT EXISTS tb_randomtest (
    f_kmid INTEGER,
    f_testid INTEGER,
    f_tmindex INTEGER,
    f_tmid INTEGER,
    f_jifen INTEGER
);

-- Same columns as tb_randomtest; kept for papers exported as SQL.
CREATE TABLE IF NOT EXISTS tb_test (
    f_kmid INTEGER,
    f_testid INTEGER,
    f_tmindex INTEGER,
    f_tmid INTEGER,
    f_jifen INTEGER
);

-- Version numbers of installed components; the updater's row is "autoupdate.exe".
CREATE TABLE IF NOT EXISTS tb_localversion (
    f_filename TEXT,
    f_path TEXT,
    f_version INTEGER
);

-- Binary values by number; row 0 holds the running main window.
CREATE TABLE IF NOT EXISTS tb_rawdata (
    f_id INTEGER,
    f_data BLOB
);

-- Pictures (f_id: question id, 0 for shared pictures) and video lessons.
CREATE TABLE IF NOT EXISTS tb_image (
    f_id INTEGER,
    f_filename TEXT,
    f_image BLOB
);
CREATE TABLE IF NOT EXISTS tb_video (
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_length INTEGER,
    f_jifen INTEGER,
    f_filename TEXT,
    f_desc TEXT
);

-- The clip database: question clips by name.
CREATE TABLE IF NOT EXISTS tb_videodata (
    f_filename TEXT,
    f_video BLOB
);
