#include "exchange/outside/box_codes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_map>

namespace velmora {
namespace {

// clang-format off
constexpr std::array<std::string_view, NB_Cases> kCodes = {
  "0TA", "0VA", "0XD", "0XDS", "1AGV", "1AGW", "1AJV", "1AJW", "1AMV", "1ATV",
  "1AWV", "1BGV", "1BGW", "1BJV", "1BJW", "1BMV", "1BTV", "1BWV", "1CAB", "1CGV",
  "1CGW", "1CJV", "1CJW", "1CMV", "1CTV", "1CWV", "1DGV", "1DGW", "1DJV", "1DJW",
  "1DMV", "1DTV", "1DWV", "1EGV", "1EGW", "1EJV", "1EJW", "1EMV", "1ETV", "1FGV",
  "1FGW", "1FJV", "1FJW", "1FMV", "1FTV", "2CAV", "2CHV", "2DCV", "2DMV", "2FUV",
  "2OP", "2TQV", "2TRV", "2TSV", "2TTV", "2VNV", "2VOV", "2VPV", "2VVV", "2WWV",
  "2YYV", "2ZZV", "3SGV", "3SLV", "3UAV", "3VAV", "3VGV", "3XNA1", "3XNA2", "3XNB1",
  "3XNB2", "4BAV", "4BDa", "4BEV", "5AA0a", "5AA0b", "5AA0c", "5AA0d", "5AA0e", "5AA0f",
  "5AA0g", "5AA0h", "5AA0i", "5AA0j", "5AA0k", "5AA0l", "5AA0m", "5AA0n", "5AA0o", "5AA0p",
  "5AR1a", "5AR1b", "5AR1c", "5AR1d", "5AR1e", "5AR1f", "5AR1g", "5AR1h", "5AR1i", "5AR1j",
  "5AR1k", "5AR1l", "5AR1m", "5AR1n", "5AR1o", "5AR1p", "5AR1q", "5AR1r", "5AR1s", "5AR1t",
  "5AR1u", "5AR1v", "5AR1w", "5AR1x", "5AR1y", "5AR1z", "5HAV", "5HCV", "5HEV", "5HIV",
  "5IAV", "5ICV", "5IEV", "5IIV", "5JA1", "5JA2", "5JA3", "5JA4", "5JAV", "5JC1",
  "5JC2", "5JC3", "5JC4", "5JCV", "5JEV", "5JGV", "5JI1", "5JI2", "5JI3", "5JI4",
  "5JIV", "5KCV", "5KEV", "5KIV", "5LCV", "5LEV", "5LIV", "5MA1", "5MA2", "5MA3",
  "5MA4", "5MC1", "5MC2", "5MC3", "5MC4", "5MCV", "5MEV", "5MI1", "5MI2", "5MI3",
  "5MI4", "5MIV", "5MM1", "5MM2", "5MM3", "5MM4", "5NAV", "5NCV", "5NEV", "5NIV",
  "5NKV", "5NSV", "5NTV", "5OAV", "5OCV", "5OEV", "5OIV", "5OKV", "5OS1", "5OS2",
  "5OS3", "5OS4", "5OSV", "5OTV", "5PA1", "5PA2", "5PA3", "5PA4", "5PAV", "5PC1",
  "5PC2", "5PC3", "5PC4", "5PCV", "5PEV", "5PI1", "5PI2", "5PI3", "5PI4", "5PIV",
  "5PK1", "5PK2", "5PK3", "5PK4", "5PKV", "5PM1", "5PM2", "5PM3", "5PM4", "5QAV",
  "5QCV", "5QDV", "5QIV", "5QJV", "5RAV", "5RCV", "5RDV", "5RFV", "5RIV", "5RJV",
  "5SAV", "5SC1", "5SC2", "5SC3", "5SC4", "5SCV", "5SDV", "5SF1", "5SF2", "5SF3",
  "5SF4", "5SFV", "5SI1", "5SI2", "5SI3", "5SI4", "5SIV", "5SJV", "5SNV", "5SOV",
  "5TFV", "5UFV", "5UIV", "5VFV", "5VIV", "5WIV", "7WLPC", "8SAF", "8SBF", "8SCF",
  "8SDF", "8SWF", "8SXF", "8TAT", "8THF", "8TKA", "8TKB", "8TKC", "8TKD", "8TKE",
  "8TKE1", "8TKE2", "8TKF", "8TKF1", "8TKF2", "8TKG", "8TKG1", "8TKG2", "8TMT", "8TQF",
  "8TRF", "8TVF", "8TWF", "8TXF", "8VAD", "8VAE", "8VBD", "8VBE", "8VCD", "8VCE",
  "8VDD", "8VDE", "8VED", "8VED1", "8VED2", "8VEE", "8VEE1", "8VEE2", "8VFD", "8VFD1",
  "8VFD2", "8VFE", "8VFE1", "8VFE2", "8VGD", "8VGD1", "8VGD2", "8VGE", "8VGE1", "8VGE2",
  "AAF1P", "AAF2P", "AAH1", "AAH2", "ACSC", "ACSR", "ACSS", "AIRC", "AIRR", "AIRS",
  "AM1a", "AM1b", "AM1c", "AM1d", "AM1e", "AM1f", "AM1g", "AM1h", "AM1i", "AM1j",
  "AM1k", "AM1l", "AM1m", "AM1n", "AM1o", "AM1p", "AM1q", "AM1r", "AM1s", "AM1t",
  "AM1u", "AM1v", "AM1w", "AM1x", "AM1y", "AM1z", "AR1a", "AR1b", "AR1c", "AR1d",
  "AR1e", "AR2a", "AR2b", "AR2c", "AR2d", "AR2e", "AR3a", "AR3b", "AR3c", "AR3d",
  "AR3e", "AR4a", "AR4b", "AR4c", "AR4d", "AR4e", "AR5a", "AR5b", "AR5c", "AR5d",
  "AR5e", "AS1a", "AS1b", "AS1c", "AS1d", "AS1e", "AS1f", "AS1g", "AS1h", "AS1i",
  "AS1j", "AS1k", "AS1l", "AS1m", "AS1n", "AS1o", "AS1p", "AS1q", "AS1r", "AS1s",
  "AS1t", "AS1u", "AS1v", "AS1w", "AS1x", "AS1y", "AS1z", "AZ1a", "AZ1b", "AZ1c",
  "AZ1d", "AZ1e", "AZ2a", "AZ2b", "AZ2c", "AZ2d", "AZ2e", "AZ3a", "AZ3b", "AZ3c",
  "AZ3d", "AZ3e", "AZ4a", "AZ4b", "AZ4c", "AZ4d", "AZ4e", "AZ5a", "AZ5b", "AZ5c",
  "AZ5d", "AZ5e", "BA0a", "BA0b", "BA0c", "BA0d", "BA0e", "BA0f", "BA0g", "BA0h",
  "BA0i", "BA0j", "BA0k", "BA0l", "BA0m", "BA0n", "BA0o", "BA0p", "BA1a", "BA1b",
  "BA1c", "BA1d", "BA1e", "BA1f", "BA1g", "BA1h", "BA1i", "BA1j", "BA1k", "BA1l",
  "BA1m", "BA1n", "BA1o", "BA1p", "CEvt", "DEvt", "EDIT", "EL7", "EM7", "EN7",
  "EQ7", "EX7a", "GI7", "GJ7", "GK7", "GL7", "GX7a", "IRCS", "IRNM1", "LF0a",
  "LF0b", "LF0c", "LF0d", "LF0e", "LF1a", "LF1b", "LF1c", "LF1d", "LF1e", "LMPa",
  "LMPb", "LMPc", "LMPd", "LMPe", "LMUa", "LMUb", "LMUc", "LMUd", "LMUe", "LOAa",
  "LOAb", "LOAc", "LOAd", "LOAe", "LOEa", "LOEb", "LOEc", "LOEd", "LOEe", "LOFa",
  "LOFb", "LOFc", "LOFd", "LOFe", "LRAa", "LRAb", "LRAc", "LRAd", "LRAe", "LRa",
  "LRb", "LRc", "LRd", "LRe", "ME0", "MEvt", "MT1", "MT2", "MT3", "MT4",
  "NNREC", "NT1", "NT2", "NT3", "NT4", "OEvt", "OPNm1", "OT1", "OT2", "OT3",
  "OT4", "PASC", "PASR", "PASS", "PRIMO", "SIMIF", "SIMIR", "SIMUL", "TM3a", "TM3b",
  "TM3c", "TM3d", "TM3e", "TM3f", "TM3g", "TM3h", "TM3i", "VALID", "VEvt", "VIDE",
  "VpEvt", "XIB", "XIC", "XIM", "7CD", "7CE", "3VA", "3VA1", "3VA2", "3TK1",
  "3TK2", "1GA", "1HA", "1IA", "1JA", "1KA", "1LA", "3SG", "3SL", "8HW",
  "8IW", "8JW", "8KW", "8LW", "8MW", "8HX", "8IX", "8JX", "8KX", "8LX",
  "8MX", "1AQ", "1BQ", "1GG", "1HG", "7DR", "4BY", "F1", "G1", "H1",
  "I1", "F2", "G2", "H2", "I2", "F3", "G3", "H3", "I3", "F4",
  "G4", "H4", "I4", "F5", "G5", "H5", "I5", "F6", "G6", "H6",
  "I6", "R1", "R2", "R3", "R4", "R5", "R6", "5AC", "5BC", "5CC",
  "5TB", "5UB", "5VB", "5TA", "5UA", "5VA", "5AE", "5BE", "5CE", "5TE",
  "5UE", "5VE", "6QS", "6QT", "6QU", "7XY", "7XW", "7XU", "7XT", "7XS",
  "6DD", "6GU", "6GP", "6EL", "6EM", "6EN", "6EQ", "6EX", "1AM", "1BM",
  "1CM", "1DM", "1EM", "1FM", "8TAB", "2TS", "1AP", "1BP", "1CP", "1DP",
  "1EP", "1FP", "1FPA", "1FPB", "1FPC", "1FPD", "1FPE", "2EE", "1AG", "1BG",
  "1CG", "1DG", "1EG", "1FG", "8EA", "7HB", "5AF", "5AH", "5AI", "5AD",
  "5BD", "5ED", "5HF", "5IF", "5JF", "5HM", "5IM", "5JM", "5AY", "5BY",
  "5CV", "5EA", "5EI", "5EU", "5AQ", "5BQ", "5CU", "5HB", "5IB", "5JB",
  "5HC", "5IC", "5JC", "5AK", "5BK", "5CK", "5JCM", "5XT", "5XU", "5HE",
  "5IE", "5JE", "5HA", "5IA", "5JA", "5HL", "5IL", "5JL", "5HZ", "5IZ",
  "5JZ", "5AZ", "5BZ", "5CZ", "5EC", "5EQ", "5EV", "5AR", "5BR", "5CY",
  "5HH", "5IH", "5JH", "5HI", "5II", "5JI", "5AL", "5BL", "5CL", "5JIM",
  "5XV", "5XW", "5AX", "5BX", "5CX", "5KJ", "5LJ", "5MJ", "5KR", "5LR",
  "5MR", "5KX", "5LX", "5MX", "5KQ", "5LQ", "5MQ", "5KP", "5LP", "5MP",
  "5KN", "5LN", "5MN", "5KO", "5LO", "5MO", "5KF", "5LF", "5MF", "5DM",
  "5EM", "5FM", "5DK", "5EK", "5FK", "5KB", "5LB", "5MB", "5KC", "5LC",
  "5MC", "5UI", "5VI", "5WI", "5DF", "5EF", "5FF", "5KE", "5LE", "5ME",
  "5KL", "5LL", "5ML", "5DN", "5EN", "5FN", "5DL", "5EL", "5FL", "5KH",
  "5LH", "5MH", "5KI", "5LI", "5MI", "5DG", "5EG", "5FG", "5AN", "5BN",
  "5CN", "5TP", "5UP", "5VP", "5IU", "5RZ", "5SZ", "5NR", "5OR", "5PR",
  "5NX", "5OX", "5PX", "5NQ", "5OQ", "5PQ", "5NP", "5OP", "5PP", "5NN",
  "5ON", "5PN", "5NO", "5OO", "5PO", "5UR", "5VR", "5WR", "5NF", "5OF",
  "5PF", "5UY", "5VV", "5VY", "5UT", "5VQ", "5VT", "5NB", "5OB", "5PB",
  "5NC", "5OC", "5PC", "5NE", "5OE", "5PE", "5TF", "5UF", "5VF", "5NL",
  "5OL", "5PL", "5UZ", "5VX", "5VZ", "5UU", "5VU", "5VW", "5NH", "5OH",
  "5PH", "5NI", "5OI", "5PI", "5US", "5VS", "5WS", "5BF", "5BH", "5BI",
  "5DB", "5EB", "5FB", "5AO", "5BO", "5CQ", "5XI", "5YI", "5ZI", "5XJ",
  "5YJ", "5ZJ", "5XK", "5YK", "5ZK", "5QE", "5RE", "5SE", "5XH", "5YH",
  "5ZH", "5XP", "5YP", "5ZP", "5QB", "5RB", "5SB", "5QC", "5RC", "5SC",
  "5QM", "5RM", "5QL", "5RL", "5SL", "5QD", "5RD", "5SD", "5QA", "5RA",
  "5SA", "5QK", "5RK", "5SK", "5XL", "5YL", "5ZL", "5XQ", "5YQ", "5ZQ",
  "5QH", "5RH", "5SH", "5QI", "5RI", "5SI", "5AT", "5BT", "5CT", "5KZ",
  "5LZ", "5MZ", "5HS", "5IS", "5JS", "5HV", "5IV", "5JV", "5HR", "5IR",
  "5JR", "5HQ", "5IQ", "5JQ", "5HP", "5IP", "5JP", "5AP", "5BP", "5CR",
  "5XR", "5YR", "5ZR", "5XS", "5YS", "5ZS", "5XX", "5YX", "5ZX", "5QJ",
  "5RJ", "5SJ", "5TC", "5UC", "5VC", "5JJ", "5RG", "5SG", "5VM", "5WM",
  "5ZM", "5XY", "5YY", "5ZY", "5HK", "5JK", "5LK", "5JG", "5RF", "5SF",
  "5SV", "5SW", "5SX", "5NT", "5OT", "5SO", "5NU", "5OU", "5SP", "5VN",
  "5WN", "5ZZ", "5XZ", "5YZ", "5ZW", "5IK", "5KK", "5MK", "5NS", "5OS",
  "5SN", "5JU", "5LD", "5MD", "5KW", "5LW", "5MW", "5KY", "5LY", "5MY",
  "5KV", "5LV", "5MV", "5KU", "5LU", "5MU", "5TH", "5UH", "5VH", "2YY",
  "2XX", "2ZZ", "2CH", "2UU", "2WW", "2VV", "2DH", "6QR", "7ZQ", "7ZR",
  "7ZS", "7ZT", "6DE", "6DEP", "3VR", "3VQ", "3WE1", "3WE2", "8TT", "8UT3",
  "7UC", "7AC", "7AE", "7AG", "6RS", "6RT", "6RU", "6NS", "6NT", "6NU",
  "6OS", "6OT", "6OU", "8WA", "8UY", "8WG", "8WH", "8UZ", "8WD", "8TG",
  "8TS", "8WR", "8UW", "8TL", "8WC", "8TC", "8WK", "8TB", "8WT", "8TE",
  "2AB", "C", "AAF1", "AAF2", "Xo", "Y", "Z1", "Z2", "Xm", "7JA",
  "7JR", "7LG", "7Y17", "7JB", "7JS", "7LH", "7Y18", "7JC", "7JT", "7LI",
  "7Y19", "7JD", "7JU", "7LJ", "7Y20", "2FU", "D", "7UH", "7UF", "7VC",
  "7UD", "7VA", "1GF", "1HF", "1IF", "1JF", "1KF", "1LF", "7FR", "7FV",
  "7FW", "7FX", "6DG", "4BC", "4BB", "6FL", "6FE", "6FD", "6FC", "6FB",
  "6FA", "5QQ", "5QP", "5QO", "5QN", "5QG", "5QF", "5RW", "5RR", "5RQ",
  "5RP", "5RO", "5RN", "5MT", "5LT", "5KT", "5JT", "5IT", "5HT", "5GJ",
  "5GA", "5GI", "5GH", "5GG", "5GF", "5GE", "5GD", "5GC", "5GB", "2AR",
  "2AQ", "2AN", "2AM", "2AL", "2AA", "4BD", "5WE", "5WF", "5XE", "5XF",
  "5YE", "5YF", "7TX", "7DB", "BDJ", "BDB", "BDE", "BDX", "BEA", "BDT",
  "BDY", "BDC", "BDQ", "BDO", "BDW", "BDD", "BDZ", "BDF", "BDI", "BDA",
  "BDV", "BDP", "BDN", "BDS", "BDG", "BDM", "BDL", "BDR", "BDK", "BDH",
  "BDU", "7WL", "7WI", "7WJ", "7WLA", "7WLB", "7WLC", "7WLD", "7WLE", "7WLF",
  "7WLG", "7WLH", "7WJA", "7WJB", "7WJC", "7WJD", "7DQ", "1HK", "1HL", "1HP",
  "1HQ", "1HR", "1HS", "1GK", "1GL", "1GP", "1GQ", "1GR", "1GS", "Jm",
  "Nm", "Fm", "Gm", "7EB", "7ED", "7EG", "7EA", "7EC", "7EF", "Hm",
  "Im", "8RM", "8RV", "8RC", "8RF", "8SH", "8SI", "4BN", "5FAE", "5HD",
  "5ID", "5JD", "6EU", "6EV", "7FF", "7GA", "7GB", "7GC", "7GD", "FGD",
  "7GE", "7GF", "7GG", "7GM", "FHD", "2CA", "1AK", "1BK", "1CK", "1DK",
  "1EK", "1FK", "1FKA", "1FKB", "1FKC", "1FKD", "1FKE", "1AE", "1BE", "1CE",
  "1DE", "1EE", "1FE", "1WZ", "1UZ", "1VZ", "1TZ", "2VN", "2VM", "2VP",
  "2VO", "3SJ1", "3SJ2", "3TJ1", "3TJ2", "3SK1", "3SK2", "1TT", "1UT", "3VN",
  "3VD1", "3VD2", "3VI1", "3VI2", "3VF1", "3VF2", "1NX", "1OX", "1NY", "1OY",
  "3VJ", "3VK", "MAY", "GMR", "GUY", "MTP", "1GH", "1HH", "1IH", "1JH",
  "1KH", "1LH", "1LHA", "1LHB", "1LHC", "1LHD", "1LHE", "HVH", "HVI", "HVJ",
  "HVK", "HVL", "7Y78", "HYB", "HYD", "HYE", "HYF", "HYG", "7Y77", "HYA",
  "HYC", "7Y81", "7Y79", "7Y80", "HES", "HFS", "HGS", "HHS", "HIS", "HET",
  "HFT", "HGT", "HHT", "HIT", "HEU", "HFU", "HGU", "HHU", "HIU", "HJA",
  "HEN", "HFN", "HEO", "HFO", "HEP", "HFP", "7Y82", "HEW", "HFW", "HGW",
  "HHW", "HIW", "HER", "HFR", "HQL", "HQC", "HQD", "HQT", "HQM", "HOK",
  "HOA", "HOB", "HOC", "HOH", "HOI", "HOW", "HOL", "HOM", "HON", "HOO",
  "HOP", "HOQ", "HOR", "HOS", "HOT", "HOU", "HOV", "HOZ", "HOD", "HOE",
  "HOF", "HOG", "HOX", "HOY", "HUG", "HUA", "HUB", "HUC", "HUD", "HUE",
  "HUF", "HUN", "HUH", "HUI", "HUJ", "HUK", "HUL", "HUM", "HUU", "HUO",
  "HUQ", "HUP", "HUR", "HUS", "HUT", "HVG", "HVA", "HVB", "HVC", "HVD",
  "HVE", "HVF", "HQB", "3TA", "3TB", "2DM", "8VL", "8UM", "8VM", "8WM",
  "1PM", "1QM", "7FH", "2TT", "2TR", "2TQ", "7UM", "7NA", "7NB", "7NE",
  "7NF", "7NI", "7NJ", "7NM", "7NN", "7Y9", "7Y11", "7NC", "7ND", "7NG",
  "7NH", "7NK", "7NL", "7PF", "7PG", "7Y10", "7Y12", "7IK", "7IL", "7II",
  "7PY", "7HS", "7HX", "7HH", "7KI", "7Y53", "7PU", "7HO", "7HT", "7HD",
  "7KE", "7Y49", "7PV", "7HP", "7HU", "7HE", "7KF", "7Y50", "7PW", "7HQ",
  "7HV", "7HF", "7KG", "7Y51", "7PX", "7HR", "7HW", "7HG", "7KH", "7Y52",
  "7Y5", "7Y7", "7Y6", "7Y8", "7X15", "7X17", "7X16", "7X18", "7QA", "7QB",
  "7QC", "7QI", "7QJ", "7QM", "7QN", "7QD", "7QK", "7QL", "7QO", "7QP",
  "7YI", "7ZI", "7UU", "7RK", "7Y41", "7HZ", "7Y45", "7PE", "7KV", "7Y48",
  "7XO", "7XP", "7XQ", "7YK", "7YJ", "7YL", "7ZJ", "7ZK", "7ZL", "7UV",
  "7UW", "7UX", "7RL", "7RM", "7RN", "7Y42", "7Y43", "7Y44", "7KC", "7KD",
  "7PC", "7PD", "7KU", "7KT", "7Y46", "7Y47", "7LA", "7MS", "7MO", "7MA",
  "7MI", "7Y37", "7LB", "7MT", "7MP", "7MB", "7MJ", "7Y38", "7LC", "7MU",
  "7MQ", "7MC", "7MK", "7Y39", "7LY", "7MV", "7MR", "7MD", "7ML", "7Y40",
  "HOJ", "7QF", "7BL", "7BK", "7BN", "7BM", "7BO", "7AA", "7QH", "7YZ",
  "7XJ", "7WF", "7XK", "7WG", "7YX", "7YY", "7XI", "7XH", "7WE", "7WD",
  "7Y86", "7Y89", "7Y93", "7Y90", "7Y94", "7Y85", "7Y84", "7Y88", "7Y87", "7Y92",
  "7Y91", "7Y95", "7WC", "7Y96", "7HM", "7HL", "7Y99", "7Y97", "7Y98", "7X1",
  "7X2", "7X3", "7X4", "7KJ", "7KL", "7KQ", "7KS", "7KN", "7KR", "7KO",
  "7BB", "7BA", "7BF", "7BE", "7BJ", "7BC", "7BG", "7BD", "7BH", "7X6",
  "7X5", "7X10", "7X9", "7X13", "7X7", "7X11", "7X8", "7X12", "7X21", "7X20",
  "HHC", "HIC", "HJC", "HKC", "7UN", "7X19", "7UL", "7UB", "7UA", "7TM",
  "7TP", "7TR", "7TT", "7TV", "7VH", "7TA", "7VM", "7TE", "7VQ", "7Y2",
  "7Y1", "7TO", "7TQ", "7TS", "7TU", "7TW", "7VI", "7TB", "7VN", "7TF",
  "7VR", "7Y4", "7Y3", "S", "5CF", "5CI", "5CM", "5CD", "5DD", "5FD",
  "7OK", "7OO", "7ON", "7OM", "7OL", "7OT", "7OS", "7OR", "7OQ", "7OP",
  "7SA", "7SC", "7SB", "7SN", "7SO", "7SP", "7SM", "7SS", "7Y76", "5NJ",
  "5OJ", "5PJ", "5NG", "5OG", "5PG", "5ND", "5OD", "5PD", "5NW", "5OW",
  "5PW", "7OX", "7OY", "7PZ", "7MZ", "7MW", "7MN", "7X14", "5NY", "5OY",
  "5PY", "5NM", "5OM", "5PM", "5NA", "5OA", "5PA", "5EY", "5FY", "5GY",
  "5NZ", "5OZ", "5PZ", "5KM", "5LM", "5MM", "5NK", "5OK", "5PK", "5EZ",
  "5FZ", "5GZ", "O", "1GE", "1HE", "1IE", "1JE", "1KE", "1LE", "M",
  "5XCBA", "5YCBA", "5ZCBA", "5AG", "5BG", "5CG", "5XO", "5YO", "5ZO", "5XN",
  "5YN", "5ZN", "5HW", "5IW", "5JW", "5HX", "5IX", "5JX", "5XB", "5YB",
  "5ZB", "5XM", "5YT", "5ZT", "5YM", "5YU", "5ZU", "5XA", "5YA", "5ZA",
  "4BK", "4BE", "3VH1", "3VH2", "2VU", "2VT", "2VS", "2VR", "2VQ", "3BN",
  "8TN", "7Y83", "3WM", "3WD", "8RP", "8RQ", "7FG", "6QW", "ANBAR", "B",
  "5FA", "HQA", "8UU", "3WJ2", "3WJ1", "3WI1", "3WI2", "3WP1", "3WP2", "3WN1",
  "3WN2", "3XN1", "3XN2", "3SZ1", "3SZ2", "3WT1", "3WT2", "3WR1", "3WR2", "3WA",
  "3WB", "T", "1AO", "1BO", "1CO", "1DO", "1EO", "1FO", "1FOA", "1FOB",
  "1FOC", "1FOD", "1FOE", "6GL", "6GX", "6GI", "6GJ", "6GK", "1AZ", "1BZ",
  "1CZ", "1DZ", "1EZ", "1FZ", "1FZA", "1FZB", "1FZC", "1FZD", "1FZE", "1AT",
  "1BT", "1CT", "1DT", "1ET", "1FT", "1AI", "1BI", "1CI", "1DI", "1EI",
  "1FI", "1AH", "1BH", "1CH", "1DH", "1EH", "1FH", "1AL", "1BL", "1CL",
  "1DL", "1EL", "1FL", "1AS", "1BS", "1CS", "1DS", "1ES", "1FS", "1FSA",
  "1FSB", "1FSC", "1FSD", "1FSE", "REM", "RED", "Rm", "2TY", "2TX", "2TW",
  "2TV", "2TU", "Pm", "7RE", "7JM", "7JN", "7JV", "7Y13", "7CZ", "7RZ",
  "7RB", "7RF", "7KM", "7JO", "7JW", "7Y14", "7UY", "7Y25", "7Y27", "7RI",
  "7Y23", "7RP", "7Y21", "7Y31", "7RG", "7LM", "7JP", "7JX", "7Y15", "7EZ",
  "7TZ", "7RD", "7RH", "7MM", "7JQ", "7JY", "7Y16", "7RJ", "7UZ", "7Y26",
  "7Y28", "7Y24", "7RQ", "7Y22", "7Y32", "7WLPS", "6PSZ", "6PTZ", "6PUZ", "6PS",
  "6PT", "6PU", "6PSC", "6PTC", "6PUC", "6PSB", "6PTB", "6PUB", "6PSA", "6PTA",
  "6PUA", "6PS1", "6PT1", "6PU1", "6PSS", "6PTS", "6PUS", "6PSR", "6PTR", "6PUR",
  "6PSQ", "6PTQ", "6PUQ", "6PSP", "6PTP", "6PUP", "3UA1", "3UA2", "3VG", "3VG1",
  "3VG2", "3UA", "3AN", "3VW", "3WG2", "3SA1", "3SA2", "3WH1", "3WH2", "8UT",
  "8UTP", "8UT2", "8UT1", "5HG", "5IG", "3SE", "3SB1", "3SB2", "3VZ", "1PB",
  "1PC", "1PD", "1PE", "1PF", "1PG", "7WM", "7WP", "7WO", "7WN", "1AD",
  "1BD", "1CD", "1DD", "1ED", "1FD", "1AV", "1BV", "1CV", "1DV", "1EV",
  "1FV", "7GZ", "2TZ", "3VC", "3PI2", "3PI1", "3XD", "3YA", "3XM", "3XA",
  "2CK", "AAQ", "BAQ", "1TP", "1UP", "8HY", "8IY", "8JY", "8KY", "8LY",
  "8MY", "8HZ", "8IZ", "8JZ", "8KZ", "8LZ", "8MZ", "1AR", "1BR", "1CR",
  "1DR", "1BW", "1CW", "1AW", "1DW", "BA19", "BA20", "BA21", "BA22", "6HN",
  "6HO", "6HP", "6HQ", "6HR", "8TO", "8TP", "8TF", "8TA", "8TAA", "8HV",
  "8IV", "8JV", "8KV", "8LV", "8MV", "3VT1", "3VT2", "8TW", "CENm1", "CENm2",
  "8TMA", "8SX", "8TX", "8SB", "8SW", "8SD", "8TH", "8SA", "8TV", "8SC",
  "8TQ", "8TR", "8TD", "8TK", "2DC", "1GB", "1HB", "1IB", "1JB", "2DF",
  "2BH", "2CG", "1AA", "1BA", "1CA", "1DA", "1EA", "1FA", "2DG", "0XX",
  "8FV", "8TI", "4BA", "4BL", "8TM", "5HY", "5IY", "5JY", "2GO", "2DI",
  "7US", "8TAR", "RAQ", "8TJ", "8TY", "1AC", "1BC", "1CC", "1DC", "1EC",
  "1FC", "1AF", "1BF", "1CF", "1DF", "1EF", "1FF", "7DG", "7DL", "1DY",
  "1EY", "7YU", "7YT", "7WU", "7WT", "7RU", "7RT", "7YW", "7YV", "7WW",
  "7WV", "7PJ", "7PI", "7AF", "7AD", "7AB", "7QE", "7AU", "7Y57", "7Y56",
  "7Y55", "7Y60", "7Y59", "7Y58", "7Y64", "7Y54", "7ZM", "7Y68", "7Y67", "7Y69",
  "7AI", "7AH", "7AP", "7AS", "7AR", "7AT", "7Y62", "7Y61", "7Y63", "7Y65",
  "7Y66", "7GS", "7GU", "7GX", "7WX", "7Y70", "7WY", "7WZ", "7Y71", "7Y72",
  "7Y73", "7Y74", "7Y75", "1DN", "1SM", "6GH", "7DC", "7EK", "7EY", "7DY",
  "7CY", "7CA", "7CX", "7CV", "7Y34", "7CT", "7CS", "7Y35", "7CI", "7CH",
  "7FY", "7GY", "7FN", "7GN", "7EN", "7BS", "7BT", "7Y33", "7GW", "7MX",
  "7MY", "4BZ", "7GQ", "7GR", "7FQ", "7FT", "7FM", "7FL", "1AJ", "1BJ",
  "1CJ", "1DJ", "1EJ", "1FJ", "1FJA", "1FJB", "1FJC", "1FJD", "1FJE", "7KW",
  "7KZ", "7Y36", "7NZ", "7WR", "V", "Vp", "F", "G", "N", "W",
  "L", "P",
};
// clang-format on

const std::unordered_map<std::string_view, int16_t>& IndexCodes() {
  static const auto index = [] {
    std::unordered_map<std::string_view, int16_t> m;
    m.reserve(kCodes.size());
    for (size_t i = 0; i < kCodes.size(); ++i) m.emplace(kCodes[i], static_cast<int16_t>(i));
    return m;
  }();
  return index;
}

std::string Blancs(std::string s) {
  const auto blanc = [](unsigned char ch) { return std::isspace(ch) != 0; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blanc));
  s.erase(std::find_if_not(s.rbegin(), s.rend(), blanc).base(), s.end());
  return s;
}

}  // namespace

std::string NomCaseDR(int16_t box) {
  if (box < 0 || box >= NB_Cases) return {};
  return std::string(kCodes[static_cast<size_t>(box)]);
}

int16_t IndiceCaseDR(const std::string& code) {
  const std::string c = Blancs(code);
  const auto& index = IndexCodes();
  const auto it = index.find(c);
  return it == index.end() ? static_cast<int16_t>(DR_Erreur) : it->second;
}

int TypeValeurCase(const std::string& value) {
  std::string v = Blancs(value);
  for (auto& ch : v) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (v == "O" || v == "N") return kValeurOuiNon;
  if (v.find('/') != std::string::npos) return kValeurDate;
  return kValeurNombre;
}

}  // namespace velmora
