// Dates known from official calendars, most of them ones that a plausible rule or library gets wrong.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';
import { holidayIdsOn, idsOn, rows, years } from './assets.js';

const list = (dates) => dates.split(/\s+/);

test('days off, and days that are none', () => {
  const cases = [
    ['AR', '2016-06-17 2019-07-08 2025-10-10 2026-03-23 2026-07-10 2026-12-07', '2020-04-02 2025-10-13'],
    ['AU', '2022-09-22 2025-01-27 2026-06-08 2026-12-28', '2026-04-04 2026-04-27'],
    ['CA', '2021-12-28 2024-05-20 2025-10-13 2026-05-18', '2020-09-30'],
    ['CL', '2017-04-19 2023-10-27 2025-04-19', '2020-06-21'],
    ['CN', '2014-05-31 2015-05-02 2015-09-03 2016-04-30 2018-09-22 2024-02-16 2024-06-08 2026-02-23 2027-02-06', '2024-02-09'],
    ['CR', '2020-11-30 2022-09-19 2024-08-19', '2022-09-15 2023-10-12 2024-08-15'],
    ['CZ', '2016-03-25', '2015-04-03'],
    ['DE', '2017-10-31 2026-12-25 2027-03-26', '2018-10-31'],
    ['DK', '2023-05-05', '2024-04-26'],
    ['ES', '2022-12-08 2023-01-06', '2022-12-26 2023-01-02'],
    ['FI', '2026-06-19 2026-12-24', '2026-12-31'],
    ['GB', '2020-05-08 2022-06-02 2022-09-19 2026-08-31', '2020-05-04 2022-05-30'],
    ['GR', '2024-05-07 2026-02-23 2027-05-03', '2024-05-01'],
    ['HK', '2015-04-07 2015-09-03 2021-04-06 2027-02-09', '2025-10-06'],
    ['IE', '2022-03-18 2023-02-06', '2022-02-07'],
    [
      'IN',
      '2018-02-14 2023-11-12 2024-04-11 2025-02-26 2025-03-14',
      '2015-02-17 2016-03-07 2018-02-13 2019-04-13 2020-02-21 2021-03-11 2022-04-10 2024-03-08 2024-04-10',
    ],
    ['JP', '2019-04-30 2020-07-24 2021-08-09 2026-05-06 2026-09-22', '2019-12-23 2021-10-11'],
    ['KR', '2016-02-10 2017-10-02 2025-06-03 2026-06-03 2027-02-09', '2025-07-17'],
    ['MY', '2017-09-22 2022-05-04 2022-10-10 2023-05-04 2026-06-17', '2023-06-02'],
    ['NL', '2014-04-26 2026-04-03', '2014-04-30'],
    ['NZ', '2022-06-24 2026-04-27', '2026-06-08'],
    ['PH', '2023-11-27 2024-08-23 2025-04-01', '2018-01-02 2021-12-31 2024-08-21'],
    ['PL', '2018-11-12 2025-12-24', '2024-12-24'],
    ['RU', '2025-05-08 2025-06-13 2026-01-09', '2025-02-24 2025-03-10'],
    ['PT', '2016-05-26', '2014-06-19 2015-12-01'],
    ['PY', '2017-08-14 2019-03-04 2019-06-17 2020-06-12 2020-09-29 2025-06-16', '2017-08-15 2019-03-01 2020-06-15'],
    ['SG', '2015-08-07 2019-08-12 2023-06-02 2025-05-03 2026-06-01 2026-11-09', '2025-06-09'],
    ['SK', '2018-10-30 2025-09-15', '2025-11-17 2026-05-08'],
    [
      'TH',
      '2018-04-16 2018-05-29 2020-12-07 2021-10-22 2023-01-03 2023-08-01 2024-01-02 2025-02-12 2025-05-12 2026-03-03',
      '2017-05-05 2018-06-04 2020-04-13 2021-10-25',
    ],
    ['TR', '2016-07-05 2025-06-09', '2016-07-15 2025-04-02'],
    ['TW', '2021-12-31 2025-09-29 2025-12-25 2026-02-20', '2024-12-25'],
    ['UA', '2021-05-04 2022-03-08', '2022-05-09 2024-12-25'],
    ['US', '2021-06-18 2021-12-31 2023-11-10', '2020-06-19'],
    [
      'VE',
      '2014-02-28 2016-03-21 2017-02-01 2018-08-20 2019-03-01 2019-03-13 2019-03-28 2019-07-23 2020-02-21 2025-10-20',
      '2014-02-26 2016-03-28 2017-04-10 2018-03-26 2019-03-14 2019-03-29',
    ],
    ['VN', '2023-05-03 2024-02-14 2025-09-01 2026-02-20', '2020-09-03'],
  ];
  for (const [region, off, ordinary] of cases) {
    for (const date of list(off))
      assert.ok(
        holidayIdsOn(region, date).some((id) => id < 98),
        `${region} ${date} is off`,
      );
    for (const date of list(ordinary)) assert.deepEqual(holidayIdsOn(region, date), [], `${region} ${date} is not`);
  }
});

test('working weekends, short days and eves have their special ids', () => {
  const cases = [
    ['CN', '2025-09-28', 9],
    ['CN', '2026-01-04', 9],
    ['CN', '2026-09-20', 9],
    ['HU', '2026-08-08', 99],
    ['TW', '2023-03-25', 13],
    ['UA', '2021-10-23', 16],
    ['RU', '2024-12-28', 98],
    ['RU', '2025-06-11', 99],
    ['HU', '2025-05-17', 99],
    ['VN', '2024-05-04', 99],
    ['TR', '2025-10-28', 99],
    ['TH', '2025-05-09', 8],
  ];
  for (const [region, date, id] of cases) assert.deepEqual(holidayIdsOn(region, date), [id], `${region} ${date}`);
});

test('Hijri months put the feasts on their gazetted days', () => {
  const cases = [
    [
      'ID',
      11,
      `2014-07-28 2015-07-17 2016-07-06 2017-06-25 2018-06-15 2019-06-05 2020-05-24 2021-05-13 2022-05-02
      2023-04-22 2024-04-10 2025-03-31 2026-03-21`,
    ],
    ['ID', 12, '2014-10-05 2015-09-24 2016-09-12 2018-08-22 2022-07-10 2023-06-29 2024-06-17 2025-06-06 2026-05-27'],
    ['ID', 2, '2014-05-27 2018-04-14 2022-02-28 2025-01-27 2026-01-16'],
    ['ID', 15, '2015-01-03 2015-12-24 2017-12-01 2023-09-28 2025-09-05'],
    ['SG', 6, '2015-07-17 2019-06-05 2022-05-03 2023-04-22 2026-03-21'],
    ['SG', 7, '2014-10-05 2022-07-10 2025-06-07'],
    ['MY', 6, '2015-07-17 2022-05-02 2025-03-31'],
    ['MY', 7, '2023-06-29 2025-06-07'],
  ];
  for (const [region, id, dates] of cases) {
    for (const date of list(dates)) {
      const eve = new Date(Date.parse(date) - 1).toISOString().slice(0, 10);
      assert.ok(
        holidayIdsOn(region, date).includes(id) && !holidayIdsOn(region, eve).includes(id),
        `${region} ${date}`,
      );
    }
  }
});

test('almanac entries', () => {
  const cases = [
    // Minutes from midnight, or on different days in different zones.
    ['Koyomi/US_Koyomi', '2016-04-13', '上弦'],
    ['Koyomi/US_Koyomi', '2024-04-08', '新月'],
    ['Koyomi/JP_Koyomi', '2024-04-09', '新月'],
    ['Koyomi/JP_Koyomi', '2021-02-03', '立春'],
    ['Koyomi/CN_Koyomi', '2021-12-21', '冬至'],
    ['Koyomi/JP_Koyomi', '2025-12-22', '冬至'],
    ['Koyomi/JP_Koyomi', '2026-12-22', '冬至'],
    ['Koyomi/JP_Koyomi', '2026-12-24', '満月'],
    ['Koyomi/US_Koyomi', '2025-03-14', '満月'],
    ['Koyomi/GB_Koyomi', '2022-11-08', '満月'],
    ['Koyomi/JP_Koyomi', '2025-02-02', '節分'],
    ['Koyomi/JP_Koyomi', '2025-07-31', '土用の丑'],
    ['Luna/CN_Luna', '2027-02-06', '正月大'],
    ['Luna/KR_Luna', '2027-02-07', '正月小'],
    ['Koyomi/CN_Koyomi', '2017-07-23', '闰六月'],
    ['Koyomi/KR_Koyomi', '2017-06-24', '윤5월'],
    ['Luna/TH_Luna', '2025-11-05', '15'],
    ['Rokuyou/Rokuyou', '2025-01-01', '2'],
    ['Rokuyou/Rokuyou', '2026-01-01', '0'],
    ['Rokuyou/ID_Pasar', '2025-06-27', '4'],
    ['Koyomi/ID_Koyomi', '2025-06-27', 'Sura'],
    ['Koyomi/ID_Koyomi', '2024-09-22', 'Galungan'],
    ['Luna/ID_Luna_Hijri', '2025-03-01', 'H-Ram'],
    ['Luna/MY_Luna_Hijri', '2025-03-02', 'H-Ram'],
    ['Koyomi/FR_Koyomi', '2026-02-16', 'AB'],
    ['Koyomi/GB_Koyomi', '2022-01-04', 'S'],
    ['Koyomi/GB_Koyomi', '2026-04-06', 'EWN'],
  ];
  for (const [path, date, id] of cases)
    assert.ok(idsOn(path, date).includes(id), `${path} ${date}: ${idsOn(path, date)}`);
});

test('every Chinese lunar date equals that of a published table', () => {
  process.env.TZ = 'UTC'; // The package counts days in local time.
  const { getLunarDate } = createRequire(import.meta.url)('chinese-days');
  const months = '正 二 三 四 五 六 七 八 九 十 十一 十二'.split(' ');
  for (const { date, id } of years(2014, 2027).flatMap((year) => rows(`Luna/CN_Luna${year}`))) {
    const { lunarMon, lunarDay } = getLunarDate(`${date} 12:00`);
    const expected = lunarDay === 1 ? `${months[lunarMon - 1]}月` : String(lunarDay).padStart(2, '0');
    assert.equal(id.replace(/[大小]$/, ''), expected, date);
  }
});
