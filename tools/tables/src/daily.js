// The almanac sets that have a row for every day. Each adds its tiles to the sheet and gives { path, root, idOf }.
import { dateIn, lunarMonths, marketDay, thaiMonths } from './calendars.js';
import { branch, modulo, range } from './days.js';
import { twoDigits } from './format.js';

const MONTHS = '正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月'.split(' ');
const CHINESE_DAYS = `初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 十一 十二 十三 十四 十五
  十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 三十`.split(/\s+/);
const HIJRI_MONTHS = 'Muh Saf Raw Rak Jaw Jak Rej Syb Ram Syw Zkh Zhj'.split(' ');
const INDONESIAN_HIJRI_MONTHS = 'Muh Saf RAw RAk JAw JAk Raj Syb Ram Syw Zkd Zhj'.split(' ');
const MARKET_DAYS = ['Legi', 'Pahing', 'Pon', 'Wage', 'Kliwon'];
const ROKUYOU = ['大安', '赤口', '先勝', '友引', '先負', '仏滅'];
const ROKUYOU_ROLES = { 大安: 'rokuyouLucky', 仏滅: 'rokuyouUnlucky' };
const AUSPICIOUS_STARS = [0, 1, 4, 5, 7, 10];

const LUNAR_TAG = '旧暦';
const HIJRI_TAG = 'ヒジュラ暦';

function addLunarDays(sheet, first, firstIndex, look) {
  for (const day of range(first, 30)) {
    const tile = { block: 'lunar', index: firstIndex + day - first, text: `${day}`, role: 'lunarDay' };
    sheet.add(LUNAR_TAG, twoDigits(day), { ...tile, ...look?.(day) });
  }
}

function addLunarMonths(sheet, suffix, firstIndex, look) {
  MONTHS.forEach((name, i) =>
    sheet.add(LUNAR_TAG, name + suffix, { block: 'lunar', index: firstIndex + i, role: 'lunarMonth', ...look(i) }),
  );
}

const LUNAR_TILES = {
  CN(sheet) {
    const look = (i) => ({ text: [...MONTHS.slice(0, 10), '冬月', '腊月'][i] });
    addLunarMonths(sheet, '大', 0, look);
    addLunarMonths(sheet, '小', 12, look);
    addLunarDays(sheet, 2, 24, (day) => ({ text: CHINESE_DAYS[day - 1] }));
  },
  VN(sheet) {
    const look = (i) => ({ text: `1/${i + 1}` });
    addLunarMonths(sheet, '大', 0, look);
    addLunarMonths(sheet, '小', 12, look);
    addLunarDays(sheet, 1, 24);
  },
  // Month and day land on one place and read "10.15". The block has four rows, so the days follow the months at once.
  KR(sheet) {
    addLunarMonths(sheet, '大', 0, (i) => ({ text: `${i + 1}.`, span: [0, 0.55] }));
    MONTHS.forEach((name, i) => sheet.alias(LUNAR_TAG, `${name}小`, i));
    addLunarDays(sheet, 1, 12, () => ({ align: 'left', span: [0.55, 1] }));
  },
  ID: (sheet) => addLunarDays(sheet, 1, 0, () => ({ align: 'center', span: [0.05, 0.65] })),
  TH() {}, // Thai lunar dates are never drawn.
};

function lunar(region, sheet) {
  LUNAR_TILES[region.code](sheet);
  const months = region.code === 'TH' ? thaiMonths() : lunarMonths(region.lunarZone);
  const idOf = (day) => {
    const date = dateIn(months, day);
    if (date.day > 1 || region.code === 'ID') return twoDigits(date.day);
    return MONTHS[date.number - 1] + (date.length === 30 ? '大' : '小');
  };
  return { path: `Luna/${region.code}_Luna`, root: 'Luna', idOf };
}

function hijri(region, sheet) {
  const texts = region.code === 'ID' ? INDONESIAN_HIJRI_MONTHS : HIJRI_MONTHS;
  HIJRI_MONTHS.forEach((name, index) =>
    sheet.add(HIJRI_TAG, `H-${name}`, {
      block: 'hijri',
      index,
      text: texts[index],
      role: 'hijriMonth',
      align: 'center',
    }),
  );
  for (const day of range(1, 30)) {
    sheet.add(HIJRI_TAG, `H-${twoDigits(day)}`, { block: 'hijri', index: 11 + day, text: `${day}`, role: 'hijriDay' });
  }
  const idOf = (day) => {
    const date = dateIn(region.hijriMonths, day);
    return `H-${date.day === 1 ? HIJRI_MONTHS[date.number - 1] : twoDigits(date.day)}`;
  };
  return { path: `Luna/${region.code}_Luna_Hijri`, root: 'Luna', idOf };
}

function pasar(region, sheet) {
  MARKET_DAYS.forEach((text, index) =>
    sheet.add('パサラン', `${index}`, { block: 'pasar', index, text, role: 'marketDay', span: [0.35, 1] }),
  );
  return { path: 'Rokuyou/ID_Pasar', root: 'Pasar', idOf: (day) => `${marketDay(day)}` };
}

// Twelve stars rule the days in turn. The first falls on the day of the rat in months 1 and 7, and two days later
// with each further month.
function koudou(region, sheet) {
  sheet.tiles.push(
    { block: 'koudou', index: 4, text: '', align: 'center', role: 'auspicious' },
    { block: 'koudou', index: 5, text: '', align: 'center', role: 'inauspicious' },
  );
  for (const star of range(0, 11)) sheet.alias('黄道', `star${star}`, AUSPICIOUS_STARS.includes(star) ? 4 : 5);
  const idOf = (day) => `star${modulo(branch(day) - 2 * (dateIn(lunarMonths(region.lunarZone), day).number - 1), 12)}`;
  return { path: 'Rokuyou/VN_Koudou', root: 'Koudou', idOf };
}

function rokuyou(region, sheet) {
  ROKUYOU.forEach((text, index) =>
    sheet.add('六曜', `${index}`, { block: 'rokuyou', index, text, role: ROKUYOU_ROLES[text] ?? 'rokuyou' }),
  );
  const idOf = (day) => {
    const date = dateIn(lunarMonths(region.lunarZone), day);
    return `${(date.number + date.day) % 6}`;
  };
  return { path: 'Rokuyou/Rokuyou', root: 'Rokuyou', idOf };
}

export const DAILY_SETS = { lunar, hijri, pasar, koudou, rokuyou };
